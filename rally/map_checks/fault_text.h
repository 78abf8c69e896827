// The faults of a map in Czech, one line each, with the station numbers a
// map author needs to mend them in the editor.
#pragma once

#include <string>
#include <vector>

#include "rally/map_checks/map_faults.h"

namespace rally {

// What a kind of fault is, for the legend: "spoj není vzájemný" and so on.
const char* FaultKindText(MapFaultKind kind);

// The heading and every fault's line, each ending with LF; empty when there
// are none. A line is, in UTF-8, "3 Kolín – 7 Pečky: spoj není vzájemný (3
// uvádí 7 na V, 12 km; 7 neuvádí 3)"; names pass through the display table:
// no control codes.
std::string FaultReport(const std::vector<MapFault>& faults, const StationTable& table);

}  // namespace rally
