// The JSON API for scripted clients (the README documents it). Each handler
// takes the request and gives the response; none touches a socket.
#pragma once

#include "programs/rallyweb/app/rally_service.h"
#include "programs/rallyweb/http/router.h"

namespace rally::web {

// POST /api/score: a route's text scored, nothing stored.
Response ScoreRouteText(RallyService& service, const Request& request);
// POST /api/routes: a new route stored.
Response AddRoute(RallyService& service, const Request& request);
// GET /api/routes/TOKEN
Response ShowRoute(RallyService& service, const Request& request);
// PUT /api/routes/TOKEN
Response ChangeRoute(RallyService& service, const Request& request);
// GET /api/stations?q=TEXT: the stations a participant may mean.
Response SuggestStations(RallyService& service, const Request& request);

void AddApiRoutes(Router& router, RallyService& service);

}  // namespace rally::web
