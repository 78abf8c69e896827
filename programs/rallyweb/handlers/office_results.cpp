/*
 * Shows the office the standings as they are now, and publishes them for everyone.
 * PublishStandings scores the participants and stores a finished page and its JSON; the public
 * handlers need no login and serve those stored texts without scoring anything. Later changes to
 * routes, bonuses or the map therefore stay out of the public results until the office publishes
 * again. The routes of the office's pages and API are registered here too.
 */
#include "programs/rallyweb/handlers/office_access.h"
#include "programs/rallyweb/handlers/office_handlers.h"
#include "programs/rallyweb/office/office_pages.h"
#include "programs/rallyweb/office/published_page.h"

namespace rally::web {

namespace {
constexpr const char* kNotPublished = "Výsledky zatím nebyly zveřejněny.";
}

Response ShowOfficeStandings(Office& office, const Request& request) {
  const OfficeAccess access = PageAccess(office, request);
  if (!access.Session) return access.Refusal;
  // Worked out from the current records, so it may differ from the last publication, whose time is
  // shown beside it.
  const RallyStandings standings(office.Store().Participants(), office.Service().Map());
  const std::optional<Publication> last = office.Store().LastPublication();
  return Response::Html(
      200, OfficeStandingsHtml(office.Service().Settings().Title, access.Session->Csrf, standings,
                               last ? std::optional(last->At) : std::nullopt,
                               request.QueryValue("zverejneno") ? "Výsledky zveřejněny." : ""));
}

Response PublishStandings(Office& office, const Request& request) {
  const OfficeAccess access = FormAccess(office, request, ParseFormBody(request.Body));
  if (!access.Session) return access.Refusal;
  RallyService& service = office.Service();
  const RallyStandings standings(office.Store().Participants(), service.Map());
  // One time serves both the publication's record and its JSON, so the two agree.
  const std::int64_t now = service.Now();
  const std::string& title = service.Settings().Title;
  // The page and the JSON come from one standings object and are stored together. The dump is
  // compact and leaves UTF-8 letters unescaped; with the replace handler, invalid UTF-8 becomes a
  // replacement character instead of throwing.
  office.Store().Publish(
      {now, standings.Page(service.Map(), title),
       standings.Json(title, now).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
           "\n"},
      access.Session->Id);
  // The redirect keeps a reload of the page from publishing again.
  return Response::SeeOther("/kancelar/vysledky?zverejneno=1");
}

Response PublishedPage(Office& office, const Request&) {
  const std::optional<Publication> last = office.Store().LastPublication();
  if (!last) return Response::Html(404, NotPublishedHtml(office.Service().Settings().Title));
  Response page = Response::Html(200, last->Page);
  // The policy is derived from the very page being sent, so it has to be made from the stored text
  // and not from a new rendering.
  page.Headers.emplace_back("Content-Security-Policy", PublishedPagePolicy(last->Page));
  return page;
}

Response PublishedApi(Office& office, const Request&) {
  const std::optional<Publication> last = office.Store().LastPublication();
  if (!last) return Response::JsonError(404, kNotPublished);
  return {200, "application/json; charset=utf-8", last->Standings, {}};
}

void AddOfficeRoutes(Router& router, Office& office) {
  const auto bind = HandlerBinder(office);
  router.Add("GET", kLoginPath, bind(ShowLogin));
  router.Add("POST", kLoginPath, bind(PostLogin));
  router.Add("POST", "/kancelar/odhlaseni", bind(PostLogout));
  router.Add("GET", "/kancelar", bind(ShowSubmissions));
  router.Add("GET", "/api/office/submissions", bind(SubmissionsApi));
  // The prefix routes leave the number, and for POST the action after it, in PathRest for
  // ParseRecordPath.
  router.AddPrefix("GET", "/kancelar/ucastnik/", bind(ShowRecord));
  router.AddPrefix("POST", "/kancelar/ucastnik/", bind(PostRecord));
  router.Add("GET", "/kancelar/vysledky", bind(ShowOfficeStandings));
  router.Add("POST", "/kancelar/vysledky", bind(PublishStandings));
  router.Add("GET", "/vysledky", bind(PublishedPage));
  router.Add("GET", "/api/standings", bind(PublishedApi));
}

}  // namespace rally::web
