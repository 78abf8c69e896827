// The stations without links, listed apart under the map: the map cannot
// place them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "rally/drawing/svg_element.h"
#include "rally/map/map_file.h"

namespace rally::drawing {

// In columns across `width`, or more where a long list would otherwise run
// far below it (the list then about as wide as tall); its top left corner
// at `corner`. Empty when every station is placed.
SvgBlock UnplacedList(const StationTable& table, const std::vector<std::uint16_t>& unplaced,
                      std::string_view idPrefix, Point corner, double width);

}  // namespace rally::drawing
