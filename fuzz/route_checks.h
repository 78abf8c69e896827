// What the route fuzzers check of a route read and scored.
#pragma once

#include "rally/map/map_file.h"
#include "rally/routes/route_file.h"

namespace rally::fuzz {

// A route or its errors, printable; the legs of the route (or of what stands
// before its first error) follow the map's links as the scorer's keys do,
// and scored, each ride earns what the rules give it.
void CheckRouteResult(const routes::RouteFileResult& result, const StationTable& map);

// The route alone, as above.
void CheckRoute(const routes::ParticipantRoute& route, const StationTable& map);

}  // namespace rally::fuzz
