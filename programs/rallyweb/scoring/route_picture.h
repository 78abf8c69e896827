// The map with a participant's route on it, as `mapdraw --route` draws it
// but without the map's faults, in the form that goes inside a page.
#pragma once

#include <string>

#include "programs/rallyweb/scoring/rally_map.h"
#include "programs/rallyweb/scoring/route_check.h"

namespace rally::web {

std::string RoutePicture(const RouteCheck& check, const RallyMap& map);

// What the picture shows of the route: equal keys, equal pictures. A page
// that has the picture of a key need not fetch it again.
std::string RoutePictureKey(const RouteCheck& check);

}  // namespace rally::web
