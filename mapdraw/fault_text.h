// The faults of a map in Czech, one line each, with the station numbers a
// map author needs to mend them in the editor.
#pragma once

#include <string>
#include <vector>

#include "mapdraw/map_faults.h"

namespace rally::mapdraw {

// "3 Kolín – 7 Pečky: spoj není vzájemný (3 uvádí 7 na V, 12 km; 7 neuvádí 3)",
// UTF-8, no line end. Names pass through the display table: no control codes.
std::string FaultLine(const MapFault& fault, const StationTable& table, const LinkPairs& pairs);

// What a kind of fault is, for the legend: "spoj není vzájemný" and so on.
const char* FaultKindText(MapFaultKind kind);

// The heading and every fault's line, each ending with LF; empty when there
// are none.
std::string FaultReport(const std::vector<MapFault>& faults, const StationTable& table);

}  // namespace rally::mapdraw
