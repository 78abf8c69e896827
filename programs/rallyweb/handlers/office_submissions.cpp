/*
 * Serves the office's submissions as an HTML page and as JSON, both from one pipeline: rows built
 * from the store's participants and the service's map, then arranged by the view read from the
 * query. Each handler settles access first, so the store is read only for a request with a
 * session.
 */
#include "programs/rallyweb/handlers/office_access.h"
#include "programs/rallyweb/handlers/office_handlers.h"
#include "programs/rallyweb/office/office_pages.h"

namespace rally::web {

Response ShowSubmissions(Office& office, const Request& request) {
  const OfficeAccess access = PageAccess(office, request);
  if (!access.Session) return access.Refusal;
  const TableView view = TableView::FromQuery(request);
  const std::vector<SubmissionRow> rows =
      Arranged(SubmissionRows(office.Store().Participants(), office.Service().Map()), view);
  // The page needs the view again besides the arranged rows, and the session's Csrf; the JSON
  // answer carries neither.
  return Response::Html(200, SubmissionsPageHtml(office.Service().Settings().Title,
                                                 access.Session->Csrf, rows, view));
}

Response SubmissionsApi(Office& office, const Request& request) {
  const OfficeAccess access = ApiAccess(office, request);
  if (!access.Session) return access.Refusal;
  return Response::Json(200, SubmissionsJson(Arranged(SubmissionRows(office.Store().Participants(),
                                                                     office.Service().Map()),
                                                      TableView::FromQuery(request))));
}

}  // namespace rally::web
