// The map's faults drawn where they are: each faulty pair's line in the mark
// of its fault, one-way arrows, the directions each end gives where they
// disagree, crosses where a slot names a missing station, and rings round a
// station that names itself with two distances.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rally/drawing/line_faults.h"
#include "rally/drawing/map_canvas.h"

namespace rally::drawing {

// The marks keep labels off them and widen the picture where they reach
// beyond it.
void DrawFaultMarks(const LinkPairs& pairs, const LineFaults& lineFaults,
                    const std::vector<MapFault>& faults, std::string_view idPrefix,
                    MapCanvas& canvas, std::string& out);

}  // namespace rally::drawing
