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

// The table of the standings, then each participant's rides in the same
// order. `mapSvg`, when not empty, is a drawing of the map with the routes
// of the first kRoutesOnTheMap participants (an SVG element, inlined as it
// is), shown between the two. The unscored follow the table, under
// "Nehodnoceno", each with the file and its first error.
std::string StandingsHtml(const std::vector<StandingsPlace>& places, const StationTable& map,
                          std::string_view mapSvg,
                          const std::vector<UnscoredParticipant>& unscored = {});

}  // namespace rally::standings
