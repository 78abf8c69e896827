// The rally as files: every participant's route as a route file, and what
// vysledky writes when it scores those files on the rally's map (the ride
// reports, the CSV, the page). The export's folder and the office's
// downloads are made of these, so that vysledky, run on the route files,
// gives the same bytes.
#pragma once

#include <string>
#include <vector>

#include "rally/map/map_file.h"
#include "rally/routes/route_file.h"

namespace rally::web {

struct NamedFile {
  std::string Name;
  std::string Bytes;
};

// Each text a route file, named by RouteFileNames after the name in its
// "Jméno:" line; listed in byte order of the names, as vysledky reads a
// folder.
std::vector<NamedFile> RouteFiles(const std::vector<std::string>& routeTexts);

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
