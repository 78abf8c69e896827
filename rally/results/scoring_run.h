// Route files scored into standings as vysledky scores them: each sound
// route a participant with its ride report's name, each route with errors
// (or whose report name another route holds) listed as unscored. The web
// service's export and downloads score the same way, so that vysledky run
// on the files they give writes the same bytes.
#pragma once

#include <string>
#include <vector>

#include "rally/map/map_file.h"
#include "rally/routes/route_file.h"
#include "rally/scoring/scored_participant.h"
#include "rally/standings/unscored.h"

namespace rally::results {

struct ReadRoute {
  std::string File;  // as named; its folder is left out of the standings
  routes::RouteFileResult Result;
};

struct ScoringRun {
  std::vector<scoring::ScoredParticipant> Participants;  // in the order of the routes
  std::vector<standings::UnscoredParticipant> Unscored;
  // Czech, UTF-8, printable: every error of the unscored, in their order.
  std::vector<std::string> Faults;
};

// The map must be the one the routes were read against.
ScoringRun ScoreReadRoutes(const std::vector<ReadRoute>& reads, const StationTable& map);

// The form in which two report names are the same: names that differ only
// in letter case or in Unicode normalisation (composed or decomposed
// accents) are one file on many a file system (a USB stick, a share) and
// one name to a reader. Bytes that are not UTF-8 stay as they are.
std::string ReportNameKey(std::string_view reportName);

}  // namespace rally::results
