// Participants' routes over the map: each ride in its class colour, each
// participant in a lane of its own beside the lines, and each start marked
// with the participant's number in the legend.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rally/drawing/map_canvas.h"
#include "rally/drawing/map_drawing.h"

namespace rally::mapdraw {

// Nothing when there are no routes. The start markers keep labels off them.
void DrawRoutes(const std::vector<RouteToDraw>& routes, std::string_view idPrefix,
                MapCanvas& canvas, std::string& out);

}  // namespace rally::mapdraw
