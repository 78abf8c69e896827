/*
 * Turns participant records into route files, and route files into result files. RouteFilesOf
 * splits the records by withdrawal, then names, fills and sorts the two groups separately.
 * CountedFiles drops the participant ids and so gives the list that ScoreRouteFiles takes.
 * ScoreRouteFiles parses the bytes afresh, so its results rest on the files, the map and its name,
 * not on the records.
 */
#include "programs/rallyweb/office_ops/rally_export.h"

#include <algorithm>

#include "programs/rallyweb/office/participant_scoring.h"
#include "programs/rallyweb/office_ops/route_file_names.h"
#include "rally/results/run_files.h"
#include "rally/results/scoring_run.h"
#include "rally/standings/standings_csv.h"

namespace rally::web {

namespace {

// Names are made for the whole group in one call, because RouteFileNames keeps them unique just
// within a call. names[k] belongs to records[k], so sorting has to wait until the files are built.
std::vector<ParticipantFile> NamedByTheirRoutes(
    const std::vector<const ParticipantRecord*>& records, const RallyMap& map,
    const std::string& folder) {
  std::vector<std::string> names;
  for (const ParticipantRecord* record : records)
    names.push_back(ScoreRecord(*record, map).Check.Scored.Name);
  names = RouteFileNames(names);
  std::vector<ParticipantFile> files;
  for (std::size_t k = 0; k < records.size(); ++k)
    files.push_back({records[k]->Id, {folder + names[k], RouteFileText(*records[k])}});
  // Compares whole names with the suffix on: "jana-2.trasa" comes before "jana.trasa", since '-'
  // (0x2D) is less than '.' (0x2E).
  std::sort(files.begin(), files.end(), [](const ParticipantFile& a, const ParticipantFile& b) {
    return a.File.Name < b.File.Name;
  });
  return files;
}

}  // namespace

RallyRouteFiles RouteFilesOf(const std::vector<ParticipantRecord>& records, const RallyMap& map) {
  std::vector<const ParticipantRecord*> counted, withdrawn;
  for (const ParticipantRecord& record : records)
    (record.Withdrawn ? withdrawn : counted).push_back(&record);
  return {NamedByTheirRoutes(counted, map, ""),
          NamedByTheirRoutes(withdrawn, map, std::string(kWithdrawnFolder) + "/")};
}

std::vector<NamedFile> RallyRouteFiles::CountedFiles() const {
  std::vector<NamedFile> files;
  for (const ParticipantFile& file : Counted) files.push_back(file.File);
  return files;
}

// The pointer leads into this object's own lists and is good while they stay unchanged; an unknown
// participant gives nullptr.
const ParticipantFile* RallyRouteFiles::Of(std::int64_t participant) const {
  for (const auto* list : {&Counted, &Withdrawn})
    for (const ParticipantFile& file : *list)
      if (file.Participant == participant) return &file;
  return nullptr;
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
  // Ranked once, so that the CSV and the page show the same places.
  const std::vector<standings::StandingsPlace> places =
      standings::RankParticipants(run.Participants);
  result.Files.push_back(
      {std::string(results::kStandingsCsvName), standings::StandingsCsv(places, run.Unscored)});
  result.Files.push_back({std::string(results::kStandingsHtmlName),
                          results::StandingsPage(places, map, mapName, run.Unscored)});
  // Counts participants, not files: three scored routes make five files.
  result.Scored = run.Participants.size();
  result.Faults = run.Faults;
  return result;
}

}  // namespace rally::web
