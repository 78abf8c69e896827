#include "programs/rallyweb/cli/export_rally.h"

#include "programs/rallyweb/cli/backup_rally.h"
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
  RallySnapshot snapshot;
  try {
    RallyStore store(*database);
    snapshot = store.Snapshot();
  } catch (const StoreError& error) {
    err << "rallyweb: složka " << routes::PrintableText(options.Folder)
        << " neobsahuje použitelnou rally: " << error.what() << ".\n";
    return kExitFailure;
  }
  const MapLoadResult map = DecodeMap(snapshot.Settings.MapBytes, scoring::kScorerCapacity);
  if (map.Status != MapLoadStatus::Loaded) {
    err << "rallyweb: mapa v databázi má víc stanic, než program dovede zpracovat.\n";
    return kExitFailure;
  }
  std::vector<std::string> texts;
  for (const StoredRoute& route : snapshot.Routes) texts.push_back(route.Text);
  std::vector<NamedFile> files = RouteFiles(texts);
  const std::size_t routeCount = files.size();
  // The page's map is titled with the map file's name, as vysledky titles it.
  const std::string mapFile = MapFileName(snapshot.Settings.MapName);
  ResultFiles results = ScoreRouteFiles(files, map.Table, mapFile);
  files.insert(files.end(), results.Files.begin(), results.Files.end());
  files.push_back({mapFile, snapshot.Settings.MapBytes});

  if (const std::string failure = WriteWholeFolder(options.OutputFolder, files); !failure.empty()) {
    err << "rallyweb: " << failure << "; nic nebylo zapsáno.\n";
    return kExitFailure;
  }
  for (const std::string& fault : results.Faults) err << "rallyweb: " << fault << '\n';
  out << "Do složky " << routes::PrintableText(options.OutputFolder)
      << " zapsáno tras: " << routeCount << " (ohodnoceno " << results.Scored << ", s chybou "
      << routeCount - results.Scored << "), s mapou, zápisy jízd a výsledky.\n";
  return 0;
}

}  // namespace rally::web
