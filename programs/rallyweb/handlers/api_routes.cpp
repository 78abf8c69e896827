/*
 * Stores, shows and changes routes over the JSON API. AddRoute and ChangeRoute differ only in the
 * token and the success status they pass: both go through SubmitRoute, and Answer turns its result
 * into a response. ShowRoute only reads: it finds the stored route by the hash of its token and
 * checks the text again.
 */
#include "programs/rallyweb/app/same_origin.h"
#include "programs/rallyweb/app/submission.h"
#include "programs/rallyweb/handlers/api_handlers.h"
#include "programs/rallyweb/handlers/api_refusals.h"
#include "programs/rallyweb/scoring/route_json.h"
#include "programs/rallyweb/security/secrets.h"

namespace rally::web {

namespace {

Response Answer(RallyService& service, const Request& request, const SubmitResult& result,
                int storedStatus) {
  switch (result.Status) {
    case SubmitStatus::Late:
      return PastDeadlineRefused(service);
    case SubmitStatus::TooMany:
      return TooManySubmissions(service);
    case SubmitStatus::UnknownToken:
      return UnknownLink();
    // The whole check goes back with the 422, so that the client can see what is wrong with the
    // route.
    case SubmitStatus::Refused:
      return Response::Json(422, RouteCheckJson(result.Check, service.Map()));
    case SubmitStatus::Stored:
      break;
  }
  nlohmann::json body = RouteCheckJson(result.Check, service.Map());
  // The token and the private link are added only when the result carries a token.
  if (!result.Token.empty()) {
    body["token"] = result.Token;
    body["link"] = service.PrivateLink(request, result.Token);
  }
  return Response::Json(storedStatus, body);
}

}  // namespace

Response AddRoute(RallyService& service, const Request& request) {
  // Tested before SubmitRoute, so a request from another site changes nothing.
  if (FromAnotherSite(request)) return FromAnotherSiteRefused();
  // No token means a new route, answered with 201. The empty string stands where the entry form
  // passes an e-mail address.
  return Answer(service, request, SubmitRoute(service, request, request.Body, "", std::nullopt),
                201);
}

Response ShowRoute(RallyService& service, const Request& request) {
  const std::string hash = TokenHash(request.PathRest);
  // An empty hash skips the lookup and ends in the same 404 as a token that is not found.
  const std::optional<StoredRoute> route =
      hash.empty() ? std::nullopt : service.Store().FindRoute(hash);
  if (!route) return UnknownLink();
  nlohmann::json body = RouteCheckJson(CheckRoute(route->Text, service.Map()), service.Map());
  body["text"] = route->Text;
  body["version"] = route->Version;
  return Response::Json(200, body);
}

Response ChangeRoute(RallyService& service, const Request& request) {
  if (FromAnotherSite(request)) return FromAnotherSiteRefused();
  // The rest of the path is the token of the route to replace; success is answered with 200, as
  // nothing new is made.
  return Answer(service, request, SubmitRoute(service, request, request.Body, "", request.PathRest),
                200);
}

}  // namespace rally::web
