// The labels: station names first, each at the first free spot around its
// dot; then the km of each link, on its line if it can, else beside it.
#pragma once

#include <string>
#include <string_view>

#include "rally/drawing/map_canvas.h"
#include "rally/map/map_file.h"

namespace rally::drawing {

inline constexpr double kNameSize = 11;
inline constexpr double kKmSize = 9;

// The labels keep off what the canvas holds and off one another, and widen
// the picture to hold them.
void DrawLabels(const StationTable& table, const LinkPairs& pairs, std::string_view idPrefix,
                MapCanvas& canvas, std::string& out);

}  // namespace rally::drawing
