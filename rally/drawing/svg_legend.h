// The legend beside the map: title, north, a scale bar in km, and what each
// mark means (only the faults and classes the picture shows).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "rally/drawing/svg_element.h"
#include "rally/map_checks/map_faults.h"

namespace rally::drawing {

struct LegendContent {
  std::string Title;  // UTF-8, may be empty
  double PxPerKm = 1;
  std::set<MapFaultKind> FaultKinds;
  bool Routes = false;
  std::vector<std::string> Participants;  // UTF-8, numbered from 1 in this order
};

// Markup with its top left corner at `corner`.
SvgBlock DrawLegend(const LegendContent& content, Point corner);

}  // namespace rally::drawing
