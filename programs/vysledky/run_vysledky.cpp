/*
 * Drives a whole run, from the arguments to the exit status. Everything is read before anything is
 * written: the map, then the output folder check, then all route files, and a failure in any of
 * these ends the run with the old outputs untouched. After that point failures no longer stop the
 * run; they are reported and only change the exit status. The set of input files gathered while
 * reading is passed to every write, so it has to be complete before the first one.
 */
#include "programs/vysledky/run_vysledky.h"

#include <algorithm>
#include <ostream>
#include <set>

#include "common/output_file.h"
#include "common/runtime_error.h"
#include "common/system_error_text.h"
#include "programs/vysledky/command_line.h"
#include "programs/vysledky/output_names.h"
#include "programs/vysledky/route_sources.h"
#include "programs/vysledky/stale_reports.h"
#include "rally/map/map_file.h"
#include "rally/map/map_shape.h"
#include "rally/map/too_many_stations.h"
#include "rally/results/run_files.h"
#include "rally/results/scoring_run.h"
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
constexpr RuntimeErrorPlace kPlaceMemory{kModule, 0x0002};

constexpr std::string_view kProgram = "vysledky: ";
constexpr std::string_view kNothingWritten =
    "nic jsem nezapsal; dřívější výstupy zůstávají, jak byly.";

// State of one run: the inputs met so far and whether anything was reported. It keeps references
// to the options and streams, which must outlive it.
class Run {
 public:
  Run(const VysledkyOptions& options, std::ostream& out, std::ostream& err)
      : options_(options), out_(out), err_(err) {}

  // The order of the checks is what keeps the old outputs whole: nothing before WriteOutputs
  // touches the output folder, and each return before it leaves the folder as it was.
  int Go() {
    // Asked before the map is opened, and reported like any other failure.
    if (const auto refusal =
            SpecialFileRefusal(options_.MapFile, routes::PrintableText(options_.MapFile))) {
      Fail(*refusal);
      return kSomethingFailed;
    }
    const MapLoadResult map =
        LoadMapFile(options_.MapFile, scoring::kScorerCapacity, MapOpenMode::ReadOnly);
    if (map.Status == MapLoadStatus::TooManyStations) return ReportTooManyStations(err_);
    if (const auto refusal = MapRefusal(map, routes::PrintableText(options_.MapFile))) {
      Fail(*refusal);
      // The hint is added only after the map was refused, so a valid map with an unusual name
      // never triggers it.
      if (ArgumentsLookSwapped())
        Fail("mapa se uvádí jako první, za ní trasy: vysledky MAPA TRASA... [-o SLOŽKA]");
      return kSomethingFailed;
    }
    // Checked before the routes are read, so a mistyped folder is reported without waiting for
    // them.
    if (!IsFolder(options_.OutputFolder)) {
      Fail("výstupní složka " + routes::PrintableText(options_.OutputFolder) +
           " neexistuje nebo to není složka.");
      return kSomethingFailed;
    }
    const RouteSources sources = FindRouteFiles(options_.Routes, inputs_);
    // Added after the routes on purpose: in the set first, it would make a route naming the same
    // file look like a duplicate, and that route would be dropped without a word.
    inputs_.Add(options_.MapFile);
    const routes::StationIndex index(map.Table);
    std::vector<results::ReadRoute> reads;
    // Reads every file even after one has failed, so that a single run reports all unreadable
    // ones.
    for (const std::string& file : sources.Files)
      reads.push_back({file, routes::ReadRouteFile(file, index, options_.RouteEncoding)});
    if (!EverythingRead(sources, reads)) return kSomethingFailed;

    const results::ScoringRun run = results::ScoreReadRoutes(reads, map.Table);
    // Each fault also sets the failure flag, but the other participants are still written and
    // ranked.
    for (const std::string& fault : run.Faults) Fail(fault);
    const std::vector<scoring::ScoredParticipant>& participants = run.Participants;
    const std::vector<standings::UnscoredParticipant>& unscored = run.Unscored;
    WriteOutputs(participants, unscored, map.Table);
    out_ << standings::StandingsText(standings::RankParticipants(participants), unscored);
    // Without the flush a full disk or closed pipe might show only after the exit status had been
    // chosen.
    out_.flush();
    if (!out_) Fail("nelze zapsat pořadí na standardní výstup.");
    // One route with an error is enough for exit status 1, even when every output was written.
    if (!unscored.empty())
      Fail("tras s chybou: " + std::to_string(unscored.size()) +
           "; ve výsledcích jsou mezi nehodnocenými.");
    return failed_ ? kSomethingFailed : kAllScored;
  }

 private:
  // `vysledky trasy/ mapa.map`, or a route file first.
  bool ArgumentsLookSwapped() const {
    // A guess from names alone: a first argument that looks like routes, or a later one that looks
    // like a map.
    const std::string& first = options_.MapFile;
    if (first.ends_with(kRouteFileExtension) || IsFolder(first)) return true;
    return std::any_of(options_.Routes.begin(), options_.Routes.end(),
                       [](const std::string& name) { return name.ends_with(".map"); });
  }

  // Standings of fewer participants than were sent must never replace the
  // published ones: a folder or file that cannot be read, or no route in
  // anything read, and nothing is written.
  bool EverythingRead(const RouteSources& sources, const std::vector<results::ReadRoute>& reads) {
    // Collects every error before deciding, then says once that nothing was written.
    bool allRead = sources.Errors.empty();
    for (const std::string& error : sources.Errors) Fail(error);
    for (const results::ReadRoute& read : reads) {
      // Read tells whether the file could be read at all. A file that was read but holds a faulty
      // route passes here and ends up among the unscored.
      if (read.Result.Read) continue;
      for (const routes::RouteError& error : read.Result.Errors) Fail(error.Text());
      allRead = false;
    }
    if (!allRead) {
      Fail(std::string(kNothingWritten));
      return false;
    }
    // One file with route lines is enough. If none has any, each file is named, since the user has
    // probably pointed at the wrong ones.
    const bool anyRoute =
        std::any_of(reads.begin(), reads.end(),
                    [](const results::ReadRoute& read) { return read.Result.HoldsRouteLines; });
    if (anyRoute) return true;
    for (const results::ReadRoute& read : reads)
      Fail(routes::PrintableText(read.File) +
           ": V souboru není žádná trasa (řádky Jméno:, Start:, Os:, Sp:, R:).");
    Fail("nenašel jsem žádnou trasu; " + std::string(kNothingWritten));
    return false;
  }

  // Reports come first, then the CSV file and the page, then the removal of old reports, and last
  // the list of what now stands. A failed write does not hold back the rest.
  void WriteOutputs(const std::vector<scoring::ScoredParticipant>& participants,
                    const std::vector<standings::UnscoredParticipant>& unscored,
                    const StationTable& map) {
    // Loads the list of the earlier run now, because the last write of this method replaces it.
    StaleReports stale(options_.OutputFolder);
    for (const scoring::ScoredParticipant& participant : participants) {
      const OutputWrite write = Write(participant.ReportName, participant.RideReport);
      // Called even when the write failed: the name must count as kept, or the participant's
      // earlier report would be removed as stale.
      stale.Keep(participant.ReportName, write.Written);
    }
    const std::vector<standings::StandingsPlace> places = standings::RankParticipants(participants);
    Write(std::string(results::kStandingsCsvName), standings::StandingsCsv(places, unscored));
    Write(std::string(results::kStandingsHtmlName),
          results::StandingsPage(places, map, options_.MapFile, unscored, options_.Page));
    for (const std::string& error : stale.RemoveTheRest()) Fail(error);
    // Comes after the removal, which puts reports it could not delete back on the list, so that a
    // later run can try again.
    Write(std::string(kWrittenReportsName), stale.List());
  }

  // Message and flag go together: whatever is reported here makes the run end with
  // kSomethingFailed.
  void Fail(const std::string& message) {
    err_ << kProgram << message << '\n';
    failed_ = true;
  }

  // Into the output folder, whole or not at all, as a new file of the
  // runner's; never over a file this run reads, nor through a link. Every
  // output is made again from the route files in a moment, so none is
  // waited onto the disk: thousands of waits would be most of a run's time.
  OutputWrite Write(const std::string& name, std::string_view bytes) {
    const std::string path = InFolder(options_.OutputFolder, name);
    const OutputWrite write = WriteOutputFile(path, bytes, inputs_, WriteDurability::ToSystem);
    if (write.Fault != OutputFault::None) Fail(OutputFaultText(write, routes::PrintableText(path)));
    return write;
  }

  const VysledkyOptions& options_;
  std::ostream& out_;
  std::ostream& err_;
  // Filled by FindRouteFiles and Go before the first Write; a file missing from it would not be
  // protected from being overwritten.
  InputFiles inputs_;
  bool failed_ = false;
};

}  // namespace

int RunVysledky(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const CommandLineResult commandLine = ParseCommandLine(args);
  // A usage error ends here, before any file is touched, with the reason first and the usage after
  // it.
  if (!commandLine.Options) {
    err << kProgram << commandLine.Error << '\n' << kUsage;
    return kUsageError;
  }
  // The options live in commandLine until the run returns, so the references held by Run stay
  // valid.
  return RunToTheStop(kPlaceMemory, err, [&] { return Run(*commandLine.Options, out, err).Go(); });
}

}  // namespace rally::vysledky
