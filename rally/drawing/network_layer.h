// The plain map: the lines of the links without faults, and the stations'
// dots, each titled with its number and name.
#pragma once

#include <string>
#include <string_view>

#include "rally/drawing/line_faults.h"
#include "rally/drawing/map_canvas.h"
#include "rally/map/map_file.h"

namespace rally::drawing {

void DrawLinkLines(const LinkPairs& pairs, const LineFaults& lineFaults, std::string_view idPrefix,
                   const MapCanvas& canvas, std::string& out);

void DrawStationDots(const StationTable& table, std::string_view idPrefix, const MapCanvas& canvas,
                     std::string& out);

}  // namespace rally::drawing
