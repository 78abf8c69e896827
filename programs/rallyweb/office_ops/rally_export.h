// The rally as files: every participant's route as a route file, and what
// vysledky writes when it scores those files on the rally's map (the ride
// reports, the CSV, the page). The export's folder and the office's
// downloads are made of these, so that vysledky, run on the route files,
// gives the same bytes.
#pragma once

#include <string>
#include <vector>

#include "programs/rallyweb/office/office_store.h"
#include "programs/rallyweb/scoring/rally_map.h"
#include "rally/map/map_file.h"

namespace rally::web {

struct NamedFile {
  std::string Name;
  std::string Bytes;
};

// The folder of the withdrawn participants' routes, which vysledky does
// not read.
inline constexpr std::string_view kWithdrawnFolder = "vyrazeni";

struct ParticipantFile {
  std::int64_t Participant = 0;
  NamedFile File;
};

struct RallyRouteFiles {
  std::vector<ParticipantFile> Counted;    // in byte order of the names, as vysledky reads a folder
  std::vector<ParticipantFile> Withdrawn;  // named apart, each in kWithdrawnFolder

  std::vector<NamedFile> CountedFiles() const;
  // The participant's file, counted or withdrawn.
  const ParticipantFile* Of(std::int64_t participant) const;
};

// Each record's route file: its text with the office's bonus, named by
// RouteFileNames after the name its route gives, as the office's standings
// name it.
RallyRouteFiles RouteFilesOf(const std::vector<ParticipantRecord>& records, const RallyMap& map);

struct ResultFiles {
  std::vector<NamedFile> Files;  // the ride reports in the order of the routes, the CSV, the page
  std::size_t Scored = 0;
  std::vector<std::string> Faults;  // of the routes left out, each naming its file
};

// The routes scored in their order, as vysledky scores route files on the
// map; `mapName` titles the page's map.
ResultFiles ScoreRouteFiles(const std::vector<NamedFile>& routeFiles, const StationTable& map,
                            const std::string& mapName);

}  // namespace rally::web
