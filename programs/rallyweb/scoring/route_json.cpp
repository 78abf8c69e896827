/*
 * Gathers a RouteCheck into the one JSON object the API returns. Errors, rides and report lines
 * each become an array first and are then moved into the result, while the totals are copied
 * straight from the scored route. The map is needed only for the start station's display name,
 * read through an index lent for that block alone.
 */
#include "programs/rallyweb/scoring/route_json.h"

#include "common/kamenicky.h"

namespace rally::web {

namespace {

// The ride report's lines in UTF-8, without their CR LF.
nlohmann::json ReportLines(const std::string& kamenicky) {
  nlohmann::json lines = nlohmann::json::array();
  std::string_view rest = kamenicky;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(KamenickyToUtf8(line));
    // The last line may lack its newline. A final newline leaves nothing over, so "a\r\nb\r\n"
    // gives two lines and no empty third.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

std::string ClassWord(scoring::TrainKind train) {
  return std::string(scoring::ClassOf(train).Letters());
}

nlohmann::json RouteCheckJson(const RouteCheck& check, const RallyMap& map) {
  nlohmann::json errors = nlohmann::json::array();
  for (const routes::RouteError& error : check.Errors)
    errors.push_back({{"line", error.Line}, {"column", error.Column}, {"message", error.Message}});
  const scoring::ScoredParticipant& scored = check.Scored;
  // Stays null when there is no start, since station 0 stands for none and must not be looked up.
  nlohmann::json start = nullptr;
  if (scored.StartStation != 0) {
    const RallyMap::LentIndex index = map.Index();
    start = {{"number", scored.StartStation}, {"name", (*index).DisplayName(scored.StartStation)}};
  }
  nlohmann::json rides = nlohmann::json::array();
  for (const scoring::ScoredRide& ride : scored.Rides) {
    // The first station is left out, so every ride must hold at least one: 5, 9, 12 is given as
    // [9, 12].
    rides.push_back(
        {{"class", ClassWord(ride.Train)},
         {"stations", std::vector<std::uint16_t>(ride.Stations.begin() + 1, ride.Stations.end())},
         {"km", ride.Km},
         {"counted_km", ride.CountedKm},
         {"points", ride.Points}});
  }
  return {{"errors", std::move(errors)},
          {"name", scored.Name},
          {"start", std::move(start)},
          {"rides", std::move(rides)},
          {"km", scored.Km},
          {"counted_km", scored.CountedKm},
          {"points", scored.Points},
          {"bonus", scored.Bonus},
          {"total", scored.Total},
          {"report", ReportLines(scored.RideReport)}};
}

}  // namespace rally::web
