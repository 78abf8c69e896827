// The participant's pages and the files they load. Each handler takes the
// request and gives the response; none touches a socket.
#pragma once

#include "programs/rallyweb/app/rally_service.h"
#include "programs/rallyweb/http/router.h"

namespace rally::web {

// GET /: the empty form.
Response ShowEntryForm(RallyService& service, const Request& request);
// POST /: "Přidat jízdu" gives the form again with one more ride; "Odeslat
// trasu" stores the route (303 to its private link) or answers the form
// with the errors beside the fields (422).
Response PostEntryForm(RallyService& service, const Request& request);
// GET /trasa/TOKEN: the route of the private link, in the form to change.
Response ShowOwnRoute(RallyService& service, const Request& request);
// POST /trasa/TOKEN: as POST /, changing that route.
Response PostOwnRoute(RallyService& service, const Request& request);
// POST /api/check: the form's fields checked as the participant types
// (JSON: the errors of each field, the scoring, the picture).
Response CheckEntryForm(RallyService& service, const Request& request);
// GET /rallyweb.js and /rallyweb.css.
Response PageScript(RallyService& service, const Request& request);
Response PageStyle(RallyService& service, const Request& request);

void AddPageRoutes(Router& router, RallyService& service);

}  // namespace rally::web
