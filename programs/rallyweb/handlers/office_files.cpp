/*
 * Serves the office's file page and downloads, and takes in uploaded route files. Each handler
 * passes an access check first and returns its refusal when no session comes back. The downloads
 * are built for each request from the stored participants and the service's current map, so they
 * show the present state and not the last publication. The import runs the other way: files are
 * planned against the map's table, and each planned route is stored as a participant.
 */
#include "common/numbers.h"
#include "programs/rallyweb/handlers/office_access.h"
#include "programs/rallyweb/handlers/office_ops_handlers.h"
#include "programs/rallyweb/office/office_pages.h"
#include "programs/rallyweb/office/office_standings.h"
#include "programs/rallyweb/office/participant_scoring.h"
#include "programs/rallyweb/office_ops/multipart_form.h"
#include "programs/rallyweb/office_ops/office_ops_pages.h"
#include "programs/rallyweb/office_ops/rally_export.h"
#include "programs/rallyweb/office_ops/route_archive.h"
#include "programs/rallyweb/security/secrets.h"
#include "rally/results/run_files.h"
#include "rally/routes/printable_text.h"
#include "rally/standings/standings_csv.h"

namespace rally::web {

namespace {

// A file to save (no cache keeps it: the server marks every answer so).
Response Download(const std::string& type, const std::string& name, std::string bytes) {
  Response response{200, type, std::move(bytes), {}};
  response.Headers.emplace_back("Content-Disposition", "attachment; filename=\"" + name + "\"");
  return response;
}

const std::string& Title(OfficeOps& ops) {
  return ops.Desk.Service().Settings().Title;
}

}  // namespace

Response ShowFiles(OfficeOps& ops, const Request& request) {
  const OfficeAccess access = PageAccess(ops.Desk, request);
  if (!access.Session) return access.Refusal;
  return Response::Html(200, FilesPageHtml(Title(ops), access.Session->Csrf, ""));
}

Response RoutesArchive(OfficeOps& ops, const Request& request) {
  const OfficeAccess access = PageAccess(ops.Desk, request);
  if (!access.Session) return access.Refusal;
  const RallyRouteFiles files =
      RouteFilesOf(ops.Desk.Store().Participants(), ops.Desk.Service().Map());
  std::vector<NamedFile> entries = files.CountedFiles();
  // The withdrawn participants' files are kept apart from the counted ones; adding them here puts
  // both in the archive.
  for (const ParticipantFile& withdrawn : files.Withdrawn) entries.push_back(withdrawn.File);
  return Download("application/zip", "trasy.zip", ZipArchive(entries));
}

Response StandingsCsvFile(OfficeOps& ops, const Request& request) {
  const OfficeAccess access = PageAccess(ops.Desk, request);
  if (!access.Session) return access.Refusal;
  const RallyStandings standings(ops.Desk.Store().Participants(), ops.Desk.Service().Map());
  return Download("text/csv; charset=utf-8", std::string(results::kStandingsCsvName),
                  standings::StandingsCsv(standings.Places(), standings.Unscored()));
}

Response RideReportFile(OfficeOps& ops, const Request& request) {
  const OfficeAccess access = PageAccess(ops.Desk, request);
  if (!access.Session) return access.Refusal;
  const std::string& csrf = access.Session->Csrf;
  const auto id = ParseWholeNumber(request.PathRest);
  const std::vector<ParticipantRecord> records = ops.Desk.Store().Participants();
  const RallyMap& map = ops.Desk.Service().Map();
  const RallyRouteFiles files = RouteFilesOf(records, map);
  // A path that is no number gets the same 404 as an unknown participant. Past that check id
  // surely holds a value, which the loop relies on.
  const ParticipantFile* file = id ? files.Of(*id) : nullptr;
  if (!file)
    return Response::Html(404, OfficeNoticeHtml(Title(ops), csrf, "Zápis jízd nenalezen",
                                                "Takového účastníka rally nemá."));
  for (const ParticipantRecord& record : records) {
    if (record.Id != *id) continue;
    const RouteCheck check = ScoreRecord(record, map).Check;
    // A report is given out only for a route that scores without errors on the current map;
    // otherwise the answer is 409.
    if (!check.Sound())
      return Response::Html(409, OfficeNoticeHtml(Title(ops), csrf, "Zápis jízd nelze vydat",
                                                  "Trasa účastníka má chyby; opravte ji nejdřív."));
    // The ride report's bytes as karot writes them (Kamenický, CR LF).
    return Download("application/octet-stream", results::RideReportName(file->File.Name),
                    check.Scored.RideReport);
  }
  return Response::Html(404, OfficeNoticeHtml(Title(ops), csrf, "Zápis jízd nenalezen",
                                              "Takového účastníka rally nemá."));
}

Response ImportRoutes(OfficeOps& ops, const Request& request) {
  const std::optional<MultipartForm> form = ParseMultipartForm(request);
  // The CSRF token travels among the multipart fields, so the form has to be parsed before access
  // can be checked.
  const OfficeAccess access = FormAccess(ops.Desk, request, form ? form->Fields : FormFields{});
  if (!access.Session) return access.Refusal;
  const std::string& csrf = access.Session->Csrf;
  std::vector<NamedFile> uploads;
  // Several files may come under this one field name; parts under other names are ignored.
  for (const auto& [field, file] : form->Files)
    if (field == "soubory") uploads.push_back(file);
  if (uploads.empty())
    return Response::Html(422, FilesPageHtml(Title(ops), csrf, "Vyberte soubory tras."));

  RallyService& service = ops.Desk.Service();
  const ImportPlan plan = PlanImport(uploads, service.Map().Table());
  std::vector<ImportedParticipant> imported;
  // The time is taken once, so all routes of one import carry the same stamp.
  const std::int64_t now = service.Now();
  for (const ImportedRoute& route : plan.Routes) {
    // Each route gets a new token of its own, and the store is handed only its hash. The file name
    // passes through PrintableText before it is stored.
    const std::int64_t id = ops.Desk.Store().AddImportedRoute(
        TokenHash(NewToken()), route.Text, route.Bonus, routes::PrintableText(route.FileName),
        access.Session->Id, now);
    imported.push_back({id, route});
  }
  // A refused file does not stop the others: two routes stored and one file refused still give
  // 200, and the page receives both lists. Only an import that stored nothing gives 422.
  return Response::Html(imported.empty() ? 422 : 200,
                        ImportResultHtml(Title(ops), csrf, imported, plan.Refused));
}

}  // namespace rally::web
