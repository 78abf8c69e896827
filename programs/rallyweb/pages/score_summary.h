// A scored route shown in a page: its rides with km, counted km and points,
// the totals, and the ride report's lines as karot writes them.
#pragma once

#include <string>

#include "programs/rallyweb/scoring/rally_map.h"
#include "programs/rallyweb/scoring/route_check.h"

namespace rally::web {

std::string RidesTableHtml(const RouteCheck& check, const RallyMap& map);
std::string RideReportHtml(const RouteCheck& check);

}  // namespace rally::web
