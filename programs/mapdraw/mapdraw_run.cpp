/*
 * Turns a command line into a drawn map and an exit status. The arguments are parsed first, and a
 * wrong one ends with the usage and status 2 before any file is touched. Otherwise one Run object
 * loads the map, reads the routes against its stations, draws, lists the map's faults and then
 * writes the picture. Errors in routes or in writing do not stop it: they are printed and kept in
 * one flag, which decides the status at the end. Input files are collected on the way, because the
 * output is checked against them.
 */
#include "programs/mapdraw/mapdraw_run.h"

#include <optional>
#include <ostream>

#include "common/file_identity.h"
#include "common/output_file.h"
#include "common/runtime_error.h"
#include "programs/mapdraw/command_line_help.h"
#include "rally/drawing/map_drawing.h"
#include "rally/map/map_file.h"
#include "rally/map/map_shape.h"
#include "rally/map/too_many_stations.h"
#include "rally/map_checks/fault_text.h"
#include "rally/routes/printable_text.h"
#include "rally/routes/route_file.h"

namespace rally::mapdraw {

namespace {

constexpr std::uint16_t kModule = 0x0008;
constexpr RuntimeErrorPlace kPlaceMemory{kModule, 0x0002};

constexpr int kFailed = 1;
constexpr int kUsageError = 2;

struct Arguments {
  std::string Map;
  std::optional<std::string> Output;  // "-" or none: standard output
  std::vector<std::string> Routes;
  std::optional<routes::TextEncoding> RouteEncoding;  // of route files not in UTF-8
};

int UsageError(const std::string& message, std::ostream& err) {
  err << "mapdraw: " << routes::PrintableText(message) << '\n' << kMapdrawUsage;
  return kUsageError;
}

// A lone "-" is no option, so it can stand as a value or a file name; "-x" and "--route" are
// options.
bool IsOption(const std::string& arg) {
  return arg.size() > 1 && arg[0] == '-';
}

// The arguments, or the Czech reason they are wrong.
std::optional<std::string> Parse(const std::vector<std::string>& args, Arguments& parsed) {
  // Kept apart from parsed.Map, so that an empty argument still counts as a map given.
  bool haveMap = false;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& arg = args[k];
    if (arg == "-o") {
      if (parsed.Output) return "volba -o je uvedena dvakrát";
      if (k + 1 == args.size()) return "za volbou -o chybí název souboru";
      // The next argument is taken whatever it looks like, which is what lets "-o -" through.
      parsed.Output = args[++k];
    } else if (arg == "--route") {
      // Every file up to the next option.
      const std::size_t before = parsed.Routes.size();
      while (k + 1 < args.size() && !IsOption(args[k + 1])) parsed.Routes.push_back(args[++k]);
      // Compared with the count before this option, as --route may come more than once and adds to
      // the same list. The loop also takes a map name that follows the routes: "--route r.trasa
      // a.map" leaves no map.
      if (parsed.Routes.size() == before) return "za volbou --route chybí soubor s trasou";
    } else if (arg == "--encoding") {
      if (parsed.RouteEncoding) return "volba --encoding je uvedena dvakrát";
      if (k + 1 == args.size()) return "za volbou --encoding chybí kódování";
      // The index moves on here, so args[k] in the message below is the encoding's name.
      parsed.RouteEncoding = routes::TextEncodingNamed(args[++k]);
      if (!parsed.RouteEncoding)
        return "neznámé kódování " + args[k] + " (platí windows-1250 a iso-8859-2)";
    } else if (IsOption(arg)) {
      return "neznámá volba " + arg;
    } else if (haveMap) {
      return "mapa může být jen jedna, navíc je uvedeno " + arg;
    } else {
      parsed.Map = arg;
      haveMap = true;
    }
  }
  if (!haveMap) return "chybí název mapy";
  return std::nullopt;
}

// One run, used once. It keeps references to the arguments and streams, which must outlive it.
class Run {
 public:
  Run(const Arguments& arguments, std::ostream& out, std::ostream& err)
      : arguments_(arguments), out_(out), err_(err) {}

  int Go() {
    // Comes before the load, because opening a pipe would wait for a writer.
    if (const auto refusal =
            SpecialFileRefusal(arguments_.Map, routes::PrintableText(arguments_.Map))) {
      Fail(*refusal);
      return kFailed;
    }
    const MapLoadResult map = LoadMapFile(arguments_.Map, 0, MapOpenMode::ReadOnly);
    if (map.Status == MapLoadStatus::TooManyStations) return ReportTooManyStations(err_);
    if (const auto refusal = MapRefusal(map, routes::PrintableText(arguments_.Map))) {
      Fail(*refusal);
      // A route given in the map's place gets a hint with the synopsis. The search finds "mapdraw"
      // at byte 11, since ž and í take two bytes each, and the length of size - 1 - 11 drops the
      // newline.
      if (arguments_.Map.ends_with(".trasa"))
        Fail("mapa se uvádí jako první, trasy za volbou --route: " +
             std::string(
                 kMapdrawUsage.substr(kMapdrawUsage.find("mapdraw"),
                                      kMapdrawUsage.size() - 1 - kMapdrawUsage.find("mapdraw"))));
      return kFailed;
    }
    inputs_.Add(arguments_.Map);

    const std::vector<drawing::RouteToDraw> routes = ReadRoutes(map.Table);
    // For "maps/a.map" the slash is at 4 and the title starts at 5. With no slash, npos + 1 wraps
    // to 0 and the whole name is kept.
    drawing::DrawOptions options;
    // The map's own name: the picture is the same from any folder.
    options.Title = arguments_.Map.substr(arguments_.Map.find_last_of('/') + 1);
    const drawing::MapDrawing picture = drawing::DrawMap(map.Table, routes, options);
    err_ << FaultReport(picture.Faults, map.Table);
    Write(picture.Svg);
    // A fault list that never reached its reader is a failed run too.
    err_.flush();
    // The stream is tested after the flush, since a buffered write may fail only then. Faults of
    // the map itself leave failed_ alone, so they end with 0.
    return failed_ || !err_ ? kFailed : 0;
  }

 private:
  // The routes that can be read; each fault of the others is listed.
  std::vector<drawing::RouteToDraw> ReadRoutes(const StationTable& map) {
    std::vector<drawing::RouteToDraw> routes;
    if (arguments_.Routes.empty()) return routes;
    const routes::StationIndex index(map);
    std::size_t faulty = 0;
    for (const std::string& file : arguments_.Routes) {
      // Added before reading, so a route file with errors is protected from being written over
      // too.
      inputs_.Add(file);
      const routes::RouteFileResult read =
          routes::ReadRouteFile(file, index, arguments_.RouteEncoding);
      // A faulty route is left out whole, and the loop goes on so that one run lists the errors of
      // all the files.
      if (!read.Route) {
        for (const routes::RouteError& error : read.Errors) Fail(error.Text());
        ++faulty;
        continue;
      }
      drawing::RouteToDraw route{read.Route->Name, {}};
      for (const routes::RouteRide& ride : read.Route->Rides)
        route.Rides.push_back({ride.Train, ride.Stations});
      routes.push_back(std::move(route));
    }
    if (faulty > 0) Fail("tras s chybou: " + std::to_string(faulty) + "; v obrázku nejsou.");
    return routes;
  }

  void Write(const std::string& svg) {
    const std::optional<std::string>& output = arguments_.Output;
    if (!output || *output == "-") {
      out_ << svg;
      out_.flush();
      // Tested after the flush, when the buffered picture has really been handed over.
      if (!out_) Fail("nelze zapsat obrázek na standardní výstup");
      return;
    }
    // A new file of the runner's, never written through a link or into a pipe.
    const OutputWrite write = WriteOutputFile(*output, svg, inputs_, WriteDurability::ToDisk);
    if (write.Fault != OutputFault::None)
      Fail(OutputFaultText(write, routes::PrintableText(*output)));
  }

  // Prints and remembers but does not stop the run; a caller that cannot go on has to return by
  // itself.
  void Fail(const std::string& message) {
    err_ << "mapdraw: " << message << '\n';
    failed_ = true;
  }

  const Arguments& arguments_;
  std::ostream& out_;
  std::ostream& err_;
  InputFiles inputs_;
  bool failed_ = false;
};

}  // namespace

int RunMapdraw(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Arguments arguments;
  if (const auto wrong = Parse(args, arguments)) return UsageError(*wrong, err);
  return RunToTheStop(kPlaceMemory, err, [&] { return Run(arguments, out, err).Go(); });
}

}  // namespace rally::mapdraw
