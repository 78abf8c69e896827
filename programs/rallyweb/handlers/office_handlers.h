// The office's pages and API, behind its login, and the published
// standings. Each handler takes the request and gives the response; none
// touches a socket.
#pragma once

#include "programs/rallyweb/http/router.h"
#include "programs/rallyweb/office/office.h"

namespace rally::web {

// GET and POST /kancelar/prihlaseni, POST /kancelar/odhlaseni.
Response ShowLogin(Office& office, const Request& request);
Response PostLogin(Office& office, const Request& request);
Response PostLogout(Office& office, const Request& request);
// GET /kancelar: the table; GET /api/office/submissions: the same as JSON.
Response ShowSubmissions(Office& office, const Request& request);
Response SubmissionsApi(Office& office, const Request& request);
// GET /kancelar/ucastnik/ID; POST /kancelar/ucastnik/ID/trasa, .../bonifikace
// and .../vyrazeni.
Response ShowRecord(Office& office, const Request& request);
Response PostRecord(Office& office, const Request& request);
// GET /kancelar/vysledky: the standings now; POST: "Zveřejnit výsledky".
Response ShowOfficeStandings(Office& office, const Request& request);
Response PublishStandings(Office& office, const Request& request);
// GET /vysledky and GET /api/standings: the last published standings.
Response PublishedPage(Office& office, const Request& request);
Response PublishedApi(Office& office, const Request& request);

void AddOfficeRoutes(Router& router, Office& office);

}  // namespace rally::web
