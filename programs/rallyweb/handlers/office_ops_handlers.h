// The office's files and map, behind its login: downloads (every route in
// a zip, the CSV, each participant's ride report), the import of route
// files, and the map's replacement with every route scored again. Each
// handler takes the request and gives the response; none touches a socket.
#pragma once

#include "programs/rallyweb/http/router.h"
#include "programs/rallyweb/office_ops/office_ops.h"

namespace rally::web {

// GET /kancelar/soubory, .../trasy.zip, .../vysledky.csv, .../jizdy/ID;
// POST /kancelar/soubory/import.
Response ShowFiles(OfficeOps& ops, const Request& request);
Response RoutesArchive(OfficeOps& ops, const Request& request);
Response StandingsCsvFile(OfficeOps& ops, const Request& request);
Response RideReportFile(OfficeOps& ops, const Request& request);
Response ImportRoutes(OfficeOps& ops, const Request& request);

// GET and POST /kancelar/mapa (the upload, checked), POST
// /kancelar/mapa/potvrdit (the replacement).
Response ShowMap(OfficeOps& ops, const Request& request);
Response CheckNewMap(OfficeOps& ops, const Request& request);
Response ReplaceMap(OfficeOps& ops, const Request& request);

void AddOfficeOpsRoutes(Router& router, OfficeOps& ops);

}  // namespace rally::web
