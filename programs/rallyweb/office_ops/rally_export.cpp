#include "programs/rallyweb/office_ops/rally_export.h"

#include <algorithm>

#include "programs/rallyweb/office_ops/route_file_names.h"
#include "rally/results/run_files.h"
#include "rally/results/scoring_run.h"
#include "rally/routes/route_syntax.h"
#include "rally/standings/standings_csv.h"

namespace rally::web {

namespace {

std::string NameLine(const std::string& text) {
  std::vector<routes::RouteError> ignored;  // a route with errors still has its name
  const routes::RouteSyntax syntax = routes::ReadRouteSyntax(text, ignored);
  return syntax.Name ? std::string(syntax.Name->Text) : std::string();
}

}  // namespace

std::vector<NamedFile> RouteFiles(const std::vector<std::string>& routeTexts) {
  std::vector<std::string> names;
  for (const std::string& text : routeTexts) names.push_back(NameLine(text));
  names = RouteFileNames(names);
  std::vector<NamedFile> files;
  for (std::size_t k = 0; k < routeTexts.size(); ++k) files.push_back({names[k], routeTexts[k]});
  std::sort(files.begin(), files.end(),
            [](const NamedFile& a, const NamedFile& b) { return a.Name < b.Name; });
  return files;
}

ResultFiles ScoreRouteFiles(const std::vector<NamedFile>& routeFiles, const StationTable& map,
                            const std::string& mapName) {
  const routes::StationIndex index(map);
  std::vector<results::ReadRoute> reads;
  for (const NamedFile& file : routeFiles)
    reads.push_back({file.Name, routes::ParseRouteText(file.Bytes, file.Name, index)});
  const results::ScoringRun run = results::ScoreReadRoutes(reads, map);
  ResultFiles result;
  for (const scoring::ScoredParticipant& participant : run.Participants)
    result.Files.push_back({participant.ReportName, participant.RideReport});
  const std::vector<standings::StandingsPlace> places =
      standings::RankParticipants(run.Participants);
  result.Files.push_back(
      {std::string(results::kStandingsCsvName), standings::StandingsCsv(places, run.Unscored)});
  result.Files.push_back({std::string(results::kStandingsHtmlName),
                          results::StandingsPage(places, map, mapName, run.Unscored)});
  result.Scored = run.Participants.size();
  result.Faults = run.Faults;
  return result;
}

}  // namespace rally::web
