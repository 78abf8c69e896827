/*
 * Writes a rally out of its database as plain files: the routes, the ride reports and standings
 * made by scoring them, and the map. ExportRally reads the settings and participants, decodes the
 * stored map, scores the counted routes and gathers the files in memory. WriteWholeFolder then
 * writes them in one call at the end, so a failure before it leaves the output folder untouched.
 */
#include "programs/rallyweb/cli/export_rally.h"

#include "programs/rallyweb/cli/backup_rally.h"
#include "programs/rallyweb/office/office_store.h"
#include "programs/rallyweb/office_ops/export_folder.h"
#include "programs/rallyweb/office_ops/rally_export.h"
#include "programs/rallyweb/office_ops/route_file_names.h"
#include "programs/rallyweb/store/rally_store.h"
#include "rally/results/run_files.h"
#include "rally/routes/printable_text.h"
#include "rally/scoring/participant.h"

namespace rally::web {

namespace {

constexpr std::string_view kDefaultMapName = "mapa.map";

// The map goes beside the routes under the name it came with, unless that
// name would hide the file or be taken for a route, a ride report or the
// standings.
std::string MapFileName(const std::string& name) {
  // For example, "praha.map" is kept, while "", ".skryta" and "a/b.map" become "mapa.map". The
  // standings' names are matched exactly, routes and ride reports by their endings.
  const bool unfit = name.empty() || name.starts_with('.') || name.find('/') != std::string::npos ||
                     name.ends_with(kRouteFileSuffix) ||
                     name.ends_with(results::kRideReportSuffix) ||
                     name == results::kStandingsCsvName || name == results::kStandingsHtmlName;
  return unfit ? std::string(kDefaultMapName) : name;
}

}  // namespace

int ExportRally(const ExportOptions& options, std::ostream& out, std::ostream& err) {
  const std::optional<std::string> database = RallyDatabase(options.Folder, err);
  if (!database) return kExitFailure;
  // Declared outside the try block because the data is used long after both stores are closed.
  RallySettings settings;
  std::vector<ParticipantRecord> records;
  try {
    RallyStore store(*database);
    settings = store.Settings();
    records = OfficeStore(*database).Participants();
  } catch (const StoreError& error) {
    err << "rallyweb: složka " << routes::PrintableText(options.Folder)
        << " neobsahuje použitelnou rally: " << error.what() << ".\n";
    return kExitFailure;
  }
  // The capacity is the scorer's own, the same limit NewRallySettings applies, so a map accepted
  // by init also decodes here.
  MapLoadResult decoded = DecodeMap(settings.MapBytes, scoring::kScorerCapacity);
  if (decoded.Status != MapLoadStatus::Loaded) {
    err << "rallyweb: mapa v databázi má víc stanic, než program dovede zpracovat.\n";
    return kExitFailure;
  }
  // The page's map is titled with the map file's name, as vysledky titles it.
  const std::string mapFile = MapFileName(settings.MapName);
  // The decoded table is moved into the map; from here on it is reached through map.Table().
  const RallyMap map(std::move(decoded.Table), mapFile);
  const RallyRouteFiles routeFiles = RouteFilesOf(records, map);
  // Only the counted routes are in the list when it is scored. Withdrawn routes join it after
  // ScoreRouteFiles, so they are exported without a place in the standings.
  std::vector<NamedFile> files = routeFiles.CountedFiles();
  const ResultFiles results = ScoreRouteFiles(files, map.Table(), mapFile);
  files.insert(files.end(), results.Files.begin(), results.Files.end());
  for (const ParticipantFile& withdrawn : routeFiles.Withdrawn) files.push_back(withdrawn.File);
  // The bytes go out as stored, not re-encoded from the decoded table.
  files.push_back({mapFile, settings.MapBytes});

  // An empty string means success; otherwise it is the reason, which goes into the message.
  if (const std::string failure = WriteWholeFolder(options.OutputFolder, files); !failure.empty()) {
    err << "rallyweb: " << failure << "; nic nebylo zapsáno.\n";
    return kExitFailure;
  }
  // Faults in single routes are reported but do not fail the export: the files are written by now
  // and the exit code stays 0.
  for (const std::string& fault : results.Faults) err << "rallyweb: " << fault << '\n';
  const std::size_t counted = routeFiles.Counted.size();
  // With 12 counted routes of which 10 were scored, this reports 12 written, 10 scored and 2 with
  // a fault. Withdrawn routes are not in these numbers and are named separately below.
  out << "Do složky " << routes::PrintableText(options.OutputFolder) << " zapsáno tras: " << counted
      << " (ohodnoceno " << results.Scored << ", s chybou " << counted - results.Scored
      << "), s mapou, zápisy jízd a výsledky";
  if (!routeFiles.Withdrawn.empty())
    out << "; trasy vyřazených (" << routeFiles.Withdrawn.size() << ") ve složce "
        << kWithdrawnFolder;
  out << ".\n";
  return 0;
}

}  // namespace rally::web
