#include "programs/vysledky/run_vysledky.h"

#include <map>
#include <ostream>

#include "common/atomic_file.h"
#include "common/file_identity.h"
#include "common/runtime_error.h"
#include "common/standard_streams.h"
#include "common/system_error_text.h"
#include "programs/vysledky/command_line.h"
#include "programs/vysledky/output_names.h"
#include "programs/vysledky/route_sources.h"
#include "rally/map/map_file.h"
#include "rally/map/too_many_stations.h"
#include "rally/results/run_files.h"
#include "rally/routes/printable_text.h"
#include "rally/routes/route_file.h"
#include "rally/scoring/participant.h"
#include "rally/scoring/score_route.h"
#include "rally/standings/standings.h"
#include "rally/standings/standings_csv.h"
#include "rally/standings/standings_text.h"

namespace rally::vysledky {

namespace {

constexpr std::uint16_t kModule = 0x0007;
constexpr RuntimeErrorPlace kPlaceOpenMap{kModule, 0x0001};
constexpr RuntimeErrorPlace kPlaceMemory{kModule, 0x0002};

constexpr std::string_view kProgram = "vysledky: ";

class Run {
 public:
  Run(const VysledkyOptions& options, std::ostream& out, std::ostream& err)
      : options_(options), out_(out), err_(err) {}

  int Go() {
    const MapLoadResult map =
        LoadMapFile(options_.MapFile, scoring::kScorerCapacity, MapOpenMode::ReadOnly);
    if (map.Status == MapLoadStatus::OpenFailed) RaiseRuntimeError(map.ErrorCode, kPlaceOpenMap);
    if (map.Status == MapLoadStatus::TooManyStations) return ReportTooManyStations(err_);
    if (!IsFolder(options_.OutputFolder)) {
      Fail("výstupní složka " + routes::PrintableText(options_.OutputFolder) +
           " neexistuje nebo to není složka.");
      return kSomethingFailed;
    }
    const RouteSources sources = FindRouteFiles(options_.Routes, inputs_);
    for (const std::string& error : sources.Errors) Fail(error);
    inputs_.Add(options_.MapFile);

    const routes::StationIndex index(map.Table);
    std::vector<scoring::ScoredParticipant> participants;
    std::map<std::string, std::string> reportOwners;  // report name -> route file
    std::size_t faulty = 0;
    for (const std::string& file : sources.Files) {
      const routes::RouteFileResult read =
          routes::ReadRouteFile(file, index, options_.RouteEncoding);
      if (!read.Route) {
        for (const routes::RouteError& error : read.Errors) Fail(error.Text());
        ++faulty;
        continue;
      }
      const std::string report = results::RideReportName(file);
      const auto [owner, fresh] = reportOwners.emplace(report, file);
      if (!fresh) {
        Fail(routes::PrintableText(file) + ": Zápis jízd " + routes::PrintableText(report) +
             " už patří trase " + routes::PrintableText(owner->second) +
             "; přejmenujte jednu z tras.");
        ++faulty;
        continue;
      }
      participants.push_back(scoring::ScoreRoute(*read.Route, map.Table));
      participants.back().ReportName = report;
    }

    for (const scoring::ScoredParticipant& participant : participants)
      Write(participant.ReportName, participant.RideReport);
    const std::vector<standings::StandingsPlace> places = standings::RankParticipants(participants);
    Write(std::string(results::kStandingsCsvName), standings::StandingsCsv(places));
    Write(std::string(results::kStandingsHtmlName),
          results::StandingsPage(places, map.Table, options_.MapFile));

    out_ << standings::StandingsText(places);
    out_.flush();
    if (!out_) Fail("nelze zapsat pořadí na standardní výstup.");
    if (faulty > 0) Fail("tras s chybou: " + std::to_string(faulty) + "; ve výsledcích nejsou.");
    return failed_ ? kSomethingFailed : kAllScored;
  }

 private:
  void Fail(const std::string& message) {
    err_ << kProgram << message << '\n';
    failed_ = true;
  }

  // Into the output folder, whole or not at all; never over a file this
  // run reads. Every output is made again from the route files in a moment,
  // so none is waited onto the disk: thousands of waits would be most of a
  // run's time.
  void Write(const std::string& name, std::string_view bytes) {
    const std::string path = InFolder(options_.OutputFolder, name);
    const WriteTarget target = FindWriteTarget(path);
    if (target.Old && inputs_.Holds(IdentityOf(*target.Old))) {
      Fail(routes::PrintableText(path) + " je vstupní soubor; nepřepíšu ho.");
      return;
    }
    if (const int error = WriteFileAtomically(target, bytes, WriteDurability::ToSystem))
      Fail("nelze zapsat " + routes::PrintableText(path) + ": " + SystemErrorTextUtf8(error) + ".");
  }

  const VysledkyOptions& options_;
  std::ostream& out_;
  std::ostream& err_;
  InputFiles inputs_;
  bool failed_ = false;
};

}  // namespace

int RunVysledky(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const CommandLineResult commandLine = ParseCommandLine(args);
  if (!commandLine.Options) {
    err << kProgram << commandLine.Error << '\n' << kUsage;
    return kUsageError;
  }
  return RunToTheStop(kPlaceMemory, err, [&] { return Run(*commandLine.Options, out, err).Go(); });
}

}  // namespace rally::vysledky
