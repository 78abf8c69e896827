// The standings as a page for publishing (vysledky.html): one self-contained
// file, its style inside it and no script, readable on a phone; well-formed
// as XML too, so that any parser reads it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rally/map/map_file.h"
#include "rally/standings/standings.h"
#include "rally/standings/unscored.h"

namespace rally::standings {

// The map shows the routes of so many participants at most, the first of
// the standings: each route has a lane of its own beside the lines, and more
// would bury the map.
inline constexpr std::size_t kRoutesOnTheMap = 20;

struct PageHeading {
  std::string Title = "Výsledky";  // UTF-8, the page's heading and its title
  std::string Date;                // UTF-8, under the heading; none when empty
};

// A drawing of the map with the routes of the first kRoutesOnTheMap
// participants, and its legend apart: two SVG elements, inlined as they are.
// The map is shown at its own size, panned when wider than the window; the
// legend beside it where there is room, else below it.
struct PageMap {
  std::string_view Map;  // no map shown when empty
  std::string_view Legend;
};

// The table of the standings, then each participant's rides in the same
// order, the map between the two. The unscored follow the table, under
// "Nehodnoceno", each with the file and its first error. On a narrow screen
// the table keeps the rank, the name and the total; the rest is in each
// participant's rides.
std::string StandingsHtml(const std::vector<StandingsPlace>& places, const StationTable& map,
                          const PageMap& pageMap,
                          const std::vector<UnscoredParticipant>& unscored = {},
                          const PageHeading& heading = {});

}  // namespace rally::standings
