/*
 * Builds the JSON error responses that the API handlers share, so that one refusal reads the same
 * wherever it is given. The hourly limits and the deadline's wording are taken from the service at
 * the time of the call.
 */
#include "programs/rallyweb/handlers/api_refusals.h"

namespace rally::web {

namespace {

Response Later(std::string message) {
  Response response = Response::JsonError(429, message);
  // In seconds: one hour, the span over which the limits count.
  response.Headers.emplace_back("Retry-After", "3600");
  return response;
}

}  // namespace

Response TooManyChecks(const RallyService& service) {
  return Later("Z této adresy přišlo za poslední hodinu víc než " +
               std::to_string(service.Checks().PerHour()) + " kontrol tras; zkuste to později.");
}

Response TooManySubmissions(const RallyService& service) {
  return Later("Z této adresy přišlo za poslední hodinu víc než " +
               std::to_string(service.Submissions().PerHour()) +
               " odeslaných tras; zkuste to později.");
}

Response UnknownLink() {
  return Response::JsonError(404, "Tento odkaz na trasu neznáme.");
}

Response FromAnotherSiteRefused() {
  return Response::JsonError(403, "Požadavek z jiného webu nic nemění.");
}

Response PastDeadlineRefused(const RallyService& service) {
  // The entry form's pages show this same text from the service.
  return Response::JsonError(403, service.DeadlineRefusal());
}

}  // namespace rally::web
