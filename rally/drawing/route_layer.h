// Participants' routes over the map: each ride in its class colour, each
// participant in a lane of its own beside the lines, and each start marked
// with the participant's number in the legend.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rally/drawing/map_canvas.h"
#include "rally/drawing/map_drawing.h"

namespace rally::drawing {

struct RouteStart {
  std::uint16_t Station;
  std::size_t Number;  // as in the legend, from 1
  const std::string* Name;
};

// Nothing when there are no routes. Gives where each route drawn starts.
std::vector<RouteStart> DrawRouteLines(const std::vector<RouteToDraw>& routes,
                                       std::string_view idPrefix, const MapCanvas& canvas,
                                       std::string& out);

// The starts' markers, to lie above the routes and the stations; labels
// keep off them.
void DrawStartMarkers(const std::vector<RouteStart>& starts, std::string_view idPrefix,
                      MapCanvas& canvas, std::string& out);

}  // namespace rally::drawing
