// The mark of one fault kind on a line, as the map and its legend draw it.
#pragma once

#include <string>

#include "rally/drawing/svg_element.h"
#include "rally/map_checks/map_faults.h"

namespace rally::drawing {

void DrawFaultLine(std::string& out, MapFaultKind kind, Point from, Point to);

}  // namespace rally::drawing
