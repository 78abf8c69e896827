/*
 * Checks a route's legs against the station map, then works out its kilometres and points again
 * and holds the scorer's results to them. CheckRouteResult picks the route to test and hands it to
 * CheckRoute, which runs CheckLegs before scoring. That order matters: CheckRides indexes the map
 * without bounds checks, at station numbers CheckLegs has already looked up with at().
 */
#include "fuzz/route_checks.h"

#include <algorithm>
#include <set>

#include "fuzz/fuzz_checks.h"
#include "rally/scoring/score_route.h"

namespace rally::fuzz {

namespace {

// Each leg follows a link of the map with a distance, as the scorer's keys do.
void CheckLegs(const routes::ParticipantRoute& route, const StationTable& map) {
  std::uint16_t at = route.StartStation;
  std::size_t legs = 0;
  for (const routes::RouteRide& ride : route.Rides) {
    // The empty test comes first because front() needs an element; the first ride must start at
    // StartStation.
    Require(!ride.Stations.empty() && ride.Stations.front() == at,
            "a ride starts where the last one ended");
    // Keeps Stations[k + 1] in range below: 3 stations need 2 directions.
    Require(ride.Directions.size() + 1 == ride.Stations.size(), "a direction a leg");
    for (std::size_t k = 0; k < ride.Directions.size(); ++k) {
      const StationLink& link = map.Records.at(ride.Stations[k]).Link(ride.Directions[k]);
      Require(link.Neighbour == ride.Stations[k + 1] && link.DistanceKm != 0,
              "a leg follows a link");
      // Where two directions reach the same neighbour with a distance, the leg must carry the one
      // earlier in kDirections; a 0 km link is passed over.
      for (const Direction before : kDirections) {
        if (before == ride.Directions[k]) break;
        const StationLink& earlier = map.Records[ride.Stations[k]].Link(before);
        Require(earlier.Neighbour != link.Neighbour || earlier.DistanceKm == 0,
                "a leg takes the first link with a distance, north first");
      }
    }
    legs += ride.Directions.size();
    at = ride.Stations.back();
  }
  Require(legs <= routes::kMaxRouteLegs, "at most the legs a route may have");
}

// The scorer's rules told plainly: a stretch travelled before, either way,
// counts 0 km; a ride earns its counted km times 6 (Os), 5 (Sp) or 4 (R).
void CheckRides(const routes::ParticipantRoute& route, const StationTable& map,
                const scoring::ScoredParticipant& scored) {
  Require(scored.Rides.size() == route.Rides.size(), "a scored ride a ride");
  // Shared by all rides of the route, so a stretch repeated in a later ride also counts 0.
  std::set<std::pair<std::uint16_t, std::uint16_t>> travelled;
  for (std::size_t r = 0; r < route.Rides.size(); ++r) {
    const routes::RouteRide& ride = route.Rides[r];
    std::uint32_t km = 0, counted = 0;
    for (std::size_t k = 0; k < ride.Directions.size(); ++k) {
      const std::uint8_t legKm = map.Records[ride.Stations[k]].Link(ride.Directions[k]).DistanceKm;
      km += legKm;
      // Sorted ends make 3 to 7 and 7 to 3 one key.
      const auto stretch = std::minmax(ride.Stations[k], ride.Stations[k + 1]);
      // Riding 3, 7, 3 over a link of 5 km each way gives km 10 and counted 5, so 30 points on a
      // Stopping train.
      if (travelled.insert(stretch).second) counted += legKm;
    }
    const std::int64_t perKm = ride.Train == scoring::TrainKind::Stopping   ? 6
                               : ride.Train == scoring::TrainKind::SemiFast ? 5
                                                                            : 4;
    const scoring::ScoredRide& got = scored.Rides[r];
    Require(got.Km == km && got.CountedKm == counted && got.Points == counted * perKm,
            "a ride scores by the rules");
    Require(got.Stations == ride.Stations && got.Train == ride.Train,
            "a scored ride is the ride read");
  }
}

}  // namespace

void CheckRoute(const routes::ParticipantRoute& route, const StationTable& map) {
  CheckLegs(route, map);
  // A route with start station 0 is not scored; only its legs are checked.
  if (route.StartStation == 0) return;
  const scoring::ScoredParticipant scored = scoring::ScoreRoute(route, map);
  CheckRides(route, map, scored);
  std::int64_t km = 0, counted = 0, points = 0;
  for (const scoring::ScoredRide& ride : scored.Rides) {
    Require(ride.CountedKm <= ride.Km, "counted km within a ride's km");
    km += ride.Km;
    counted += ride.CountedKm;
    points += ride.Points;
  }
  Require(scored.Km == km && scored.CountedKm == counted, "km are the rides' sum");
  Require(scored.Points == points, "points are the rides' sum");
  // The bonus is taken as the scorer gives it, not worked out again.
  Require(scored.Total == scored.Points + scored.Bonus, "total is points and bonus");
  Require(IsPlainUtf8(scored.Name), "the name is printable", scored.Name);
}

void CheckRouteResult(const routes::RouteFileResult& result, const StationTable& map) {
  // Exactly one of the two must hold: both or neither fails.
  Require(result.Route.has_value() != !result.Errors.empty(), "a route or its errors");
  for (const routes::RouteError& error : result.Errors) {
    Require(IsPlainUtf8(error.Text()), "an error is printable", error.Text());
    Require(error.Line > 0 || error.Column == 0, "a column only on a line");
  }
  CheckRoute(result.Route ? *result.Route : result.BeforeFirstError, map);
}

}  // namespace rally::fuzz
