/*
 * Answers a typed piece of text with the stations it may mean, as a JSON array.
 */
#include "programs/rallyweb/handlers/api_handlers.h"
#include "programs/rallyweb/handlers/api_refusals.h"

namespace rally::web {

namespace {
// The most suggestions asked for in one answer.
constexpr std::size_t kSuggestions = 10;
}

Response SuggestStations(RallyService& service, const Request& request) {
  // Draws on the same hourly allowance as the scoring of routes.
  if (!service.Checks().Allow(request.ClientAddress, HourlyLimit::Clock::now()))
    return TooManyChecks(service);
  nlohmann::json stations = nlohmann::json::array();
  for (const SuggestedStation& station :
       service.Suggestions().For(request.QueryValue("q").value_or(""), kSuggestions))
    stations.push_back({{"number", station.Number},
                        {"name", station.Name},
                        {"abbreviation", station.Abbreviation},
                        {"text", station.Written}});
  return Response::Json(200, {{"stations", std::move(stations)}});
}

}  // namespace rally::web
