// The map with a participant's route on it, as `mapdraw --route` draws it,
// in the form that goes inside a page.
#pragma once

#include <string>

#include "programs/rallyweb/scoring/rally_map.h"
#include "programs/rallyweb/scoring/route_check.h"

namespace rally::web {

std::string RoutePicture(const RouteCheck& check, const RallyMap& map);

}  // namespace rally::web
