/*
 * Scores a route sent as the request body and returns the check as JSON without storing it. A
 * route with faults is still answered with 200, the faults being part of the result.
 */
#include "programs/rallyweb/handlers/api_handlers.h"
#include "programs/rallyweb/handlers/api_refusals.h"
#include "programs/rallyweb/scoring/route_json.h"

namespace rally::web {

Response ScoreRouteText(RallyService& service, const Request& request) {
  // Asked first, so a refused address costs no scoring.
  if (!service.Checks().Allow(request.ClientAddress, HourlyLimit::Clock::now()))
    return TooManyChecks(service);
  return Response::Json(200,
                        RouteCheckJson(CheckRoute(request.Body, service.Map()), service.Map()));
}

}  // namespace rally::web
