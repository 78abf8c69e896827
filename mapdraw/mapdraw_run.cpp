/*
 * Takes a command line to an exit status: the arguments are parsed, the map is loaded and drawn,
 * and the SVG goes to a file or standard output. Wrong arguments end with the usage text and
 * status 2 before the map is opened, and a picture that cannot be written gives 1. Run-time errors
 * and exhausted memory are caught around the whole run and reported there.
 */
#include "mapdraw/mapdraw_run.h"

#include <new>
#include <optional>
#include <ostream>

#include "common/atomic_file.h"
#include "common/batch_console.h"
#include "common/kamenicky.h"
#include "common/map_file.h"
#include "common/runtime_error.h"
#include "common/system_error_text.h"
#include "mapdraw/command_line_help.h"
#include "mapdraw/fault_text.h"
#include "mapdraw/map_drawing.h"

namespace rally::mapdraw {

namespace {

constexpr std::uint16_t kModule = 0x0007;
constexpr RuntimeErrorPlace kPlaceOpen{kModule, 0x0001};
constexpr RuntimeErrorPlace kPlaceMemory{kModule, 0x0002};

constexpr int kFailed = 1;
constexpr int kUsageError = 2;

struct Arguments {
  std::string Map;
  std::optional<std::string> Output;  // "-" or none: standard output
};

int UsageError(const std::string& message, std::ostream& err) {
  err << "mapdraw: " << message << '\n' << kMapdrawUsage;
  return kUsageError;
}

// The arguments, or the Czech reason they are wrong.
std::optional<std::string> Parse(const std::vector<std::string>& args, Arguments& parsed) {
  // A flag of its own, since an empty argument also counts as the map's name.
  bool haveMap = false;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& arg = args[k];
    if (arg == "-o") {
      if (parsed.Output) return "volba -o je uvedena dvakrát";
      if (k + 1 == args.size()) return "za volbou -o chybí název souboru";
      // Takes the next argument whatever it looks like, so "-o -x" writes to a file named -x.
      parsed.Output = args[++k];
    } else if (arg.size() > 1 && arg[0] == '-') {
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

int Run(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  const MapLoadResult map = LoadMapFile(arguments.Map, 0, MapOpenMode::ReadOnly);
  if (map.Status == MapLoadStatus::OpenFailed) RaiseRuntimeError(map.ErrorCode, kPlaceOpen);
  if (map.Status == MapLoadStatus::TooManyStations) return ReportTooManyStations(err);

  DrawOptions options;
  // The map's own name: the picture is the same from any folder.
  options.Title = arguments.Map.substr(arguments.Map.find_last_of('/') + 1);
  const MapDrawing drawing = DrawMap(map.Table, {}, options);
  // Faults go to err, apart from an SVG on standard output, and leave the exit status alone.
  err << FaultReport(drawing.Faults, map.Table);

  if (arguments.Output && *arguments.Output != "-") {
    if (const int errnum = WriteFileAtomically(*arguments.Output, drawing.Svg)) {
      err << "mapdraw: nelze zapsat " << *arguments.Output << ": "
          << KamenickyToUtf8(SystemErrorText(errnum)) << '\n';
      return kFailed;
    }
    return 0;
  }
  out << drawing.Svg;
  // Flushed before the test, or a failure to write buffered text would go unnoticed.
  out.flush();
  if (!out) {
    err << "mapdraw: nelze zapsat obrázek na standardní výstup\n";
    return kFailed;
  }
  return 0;
}

}  // namespace

int RunMapdraw(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Arguments arguments;
  if (const auto wrong = Parse(args, arguments)) return UsageError(*wrong, err);
  try {
    return Run(arguments, out, err);
  } catch (const RuntimeError& error) {
    return ReportRuntimeError(error, err);
  } catch (const std::bad_alloc&) {
    return ReportRuntimeError(RuntimeError(kErrorHeapOverflow, kPlaceMemory), err);
  }
}

}  // namespace rally::mapdraw
