/*
 * Ties the JSON API's methods and paths to their handlers, each bound to the one service, which
 * must outlive the router.
 */
#include "programs/rallyweb/handlers/api_handlers.h"

namespace rally::web {

void AddApiRoutes(Router& router, RallyService& service) {
  const auto bind = HandlerBinder(service);
  router.Add("POST", "/api/score", bind(ScoreRouteText));
  router.Add("POST", "/api/routes", bind(AddRoute));
  // Matched by prefix, as the token that follows differs from route to route; handlers read it
  // from PathRest.
  router.AddPrefix("GET", "/api/routes/", bind(ShowRoute));
  router.AddPrefix("PUT", "/api/routes/", bind(ChangeRoute));
  router.Add("GET", "/api/stations", bind(SuggestStations));
}

}  // namespace rally::web
