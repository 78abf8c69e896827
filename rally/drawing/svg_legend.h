// The legend beside the map: title, north, a scale bar in km, and what each
// mark means (only the faults and classes the picture shows).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "rally/map_checks/map_faults.h"

namespace rally::mapdraw {

struct LegendContent {
  std::string Title;  // UTF-8, may be empty
  double PxPerKm = 1;
  std::set<MapFaultKind> FaultKinds;
  bool Routes = false;
  std::vector<std::string> Participants;  // UTF-8, numbered from 1 in this order
};

struct SvgBlock {
  std::string Markup;
  double Width = 0;
  double Height = 0;
};

// Markup with its top left corner at (x, y).
SvgBlock DrawLegend(const LegendContent& content, double x, double y);

// The mark of one fault kind on a line from a to b (picture pixels), as the
// map and the legend draw it.
std::string FaultLineMarkup(MapFaultKind kind, double ax, double ay, double bx, double by);

}  // namespace rally::mapdraw
