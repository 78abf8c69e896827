// The files a scoring run writes beside the standings it prints: each
// participant's ride report (named after the route file), the CSV and the
// page with the map. vysledky writes them from route files; the web
// service's export and downloads give the same bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rally/map/map_file.h"
#include "rally/standings/standings.h"
#include "rally/standings/standings_html.h"
#include "rally/standings/unscored.h"

namespace rally::results {

inline constexpr std::string_view kStandingsCsvName = "vysledky.csv";
inline constexpr std::string_view kStandingsHtmlName = "vysledky.html";
inline constexpr std::string_view kRideReportSuffix = ".jizdy.txt";

// The ride report's name for a route file: its name without folder and
// without its last extension, then ".jizdy.txt" ("trasy/jana.trasa" gives
// "jana.jizdy.txt").
std::string RideReportName(std::string_view routeFile);

struct PageOptions {
  standings::PageHeading Heading;
  // The map's faults on the map: an office matter, not for the public page.
  bool MapFaults = false;
};

// vysledky.html: the standings with the map of the first participants'
// routes, in their order, so that the legend's numbers follow the table.
// The map's picture is titled with the map file's name (a path's folders
// left out). The unscored are listed after the table.
std::string StandingsPage(const std::vector<standings::StandingsPlace>& places,
                          const StationTable& map, std::string_view mapFile,
                          const std::vector<standings::UnscoredParticipant>& unscored = {},
                          const PageOptions& page = {});

}  // namespace rally::results
