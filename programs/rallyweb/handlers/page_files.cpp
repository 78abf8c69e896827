/*
 * Serves the script and the stylesheet built into the program, and ties the participant's URLs to
 * their handlers.
 */
#include "programs/rallyweb/embedded_files.h"
#include "programs/rallyweb/handlers/page_handlers.h"

namespace rally::web {

namespace {

Response File(std::string type, std::string_view bytes) {
  // The bytes are copied into the body, so the response owns what it sends.
  Response response{200, std::move(type), std::string(bytes), {}};
  // For up to 300 seconds a browser may go on using the old file after the program is replaced.
  response.Headers.emplace_back("Cache-Control", "public, max-age=300");
  return response;
}

}  // namespace

Response PageScript(RallyService&, const Request&) {
  return File("text/javascript; charset=utf-8", embedded::PageScript());
}

Response PageStyle(RallyService&, const Request&) {
  return File("text/css; charset=utf-8", embedded::PageStyle());
}

void AddPageRoutes(Router& router, RallyService& service) {
  const auto bind = HandlerBinder(service);
  router.Add("GET", "/", bind(ShowEntryForm));
  router.Add("POST", "/", bind(PostEntryForm));
  // A prefix route, since the token differs per link: the rest of the path reaches the handler in
  // PathRest.
  router.AddPrefix("GET", "/trasa/", bind(ShowOwnRoute));
  router.AddPrefix("POST", "/trasa/", bind(PostOwnRoute));
  router.Add("POST", "/api/check", bind(CheckEntryForm));
  router.Add("GET", "/rallyweb.js", bind(PageScript));
  router.Add("GET", "/rallyweb.css", bind(PageStyle));
}

}  // namespace rally::web
