// A route file read against the sample map and scored as vysledky does; what
// stands before the first error scored as the web service does.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "fuzz/fuzz_checks.h"
#include "rally/map/map_file.h"
#include "rally/routes/route_file.h"
#include "rally/scoring/participant.h"
#include "rally/scoring/score_route.h"

namespace {

using namespace rally;

struct Sample {
  MapLoadResult Map = LoadMapFile(SAMPLE_MAP, scoring::kScorerCapacity, MapOpenMode::ReadOnly);
  routes::StationIndex Index{Map.Table};
  std::string File = "/tmp/route-fuzz-" + std::to_string(getpid()) + ".trasa";

  ~Sample() { std::remove(File.c_str()); }
};

Sample& TheSample() {
  static Sample sample;
  return sample;
}

// Each leg follows a link of the map with a distance, as the scorer's keys do.
void CheckLegs(const routes::ParticipantRoute& route, const StationTable& map) {
  std::uint16_t at = route.StartStation;
  std::size_t legs = 0;
  for (const routes::RouteRide& ride : route.Rides) {
    fuzz::Require(!ride.Stations.empty() && ride.Stations.front() == at,
                  "a ride starts where the last one ended");
    fuzz::Require(ride.Directions.size() + 1 == ride.Stations.size(), "a direction a leg");
    for (std::size_t k = 0; k < ride.Directions.size(); ++k) {
      const StationLink& link = map.Records.at(ride.Stations[k]).Link(ride.Directions[k]);
      fuzz::Require(link.Neighbour == ride.Stations[k + 1] && link.DistanceKm != 0,
                    "a leg follows a link");
    }
    legs += ride.Directions.size();
    at = ride.Stations.back();
  }
  fuzz::Require(legs <= routes::kMaxRouteLegs, "at most the legs a route may have");
}

// The scorer's rules told plainly: a stretch travelled before, either way,
// counts 0 km; a ride earns its counted km times 6 (Os), 5 (Sp) or 4 (R).
void CheckRides(const routes::ParticipantRoute& route, const StationTable& map,
                const scoring::ScoredParticipant& scored) {
  fuzz::Require(scored.Rides.size() == route.Rides.size(), "a scored ride a ride");
  std::set<std::pair<std::uint16_t, std::uint16_t>> travelled;
  for (std::size_t r = 0; r < route.Rides.size(); ++r) {
    const routes::RouteRide& ride = route.Rides[r];
    std::uint32_t km = 0, counted = 0;
    for (std::size_t k = 0; k < ride.Directions.size(); ++k) {
      const std::uint8_t legKm = map.Records[ride.Stations[k]].Link(ride.Directions[k]).DistanceKm;
      km += legKm;
      const auto stretch = std::minmax(ride.Stations[k], ride.Stations[k + 1]);
      if (travelled.insert(stretch).second) counted += legKm;
    }
    const std::int64_t perKm = ride.Train == scoring::TrainKind::Stopping   ? 6
                               : ride.Train == scoring::TrainKind::SemiFast ? 5
                                                                            : 4;
    const scoring::ScoredRide& got = scored.Rides[r];
    fuzz::Require(got.Km == km && got.CountedKm == counted && got.Points == counted * perKm,
                  "a ride scores by the rules");
    fuzz::Require(got.Stations == ride.Stations && got.Train == ride.Train,
                  "a scored ride is the ride read");
  }
}

void CheckScore(const routes::ParticipantRoute& route, const StationTable& map) {
  CheckLegs(route, map);
  if (route.StartStation == 0) return;
  const scoring::ScoredParticipant scored = scoring::ScoreRoute(route, map);
  CheckRides(route, map, scored);
  std::int64_t km = 0, counted = 0, points = 0;
  for (const scoring::ScoredRide& ride : scored.Rides) {
    fuzz::Require(ride.CountedKm <= ride.Km, "counted km within a ride's km");
    km += ride.Km;
    counted += ride.CountedKm;
    points += ride.Points;
  }
  fuzz::Require(scored.Km == km && scored.CountedKm == counted, "km are the rides' sum");
  fuzz::Require(scored.Points == points, "points are the rides' sum");
  fuzz::Require(scored.Total == scored.Points + scored.Bonus, "total is points and bonus");
  fuzz::Require(fuzz::IsPlainUtf8(scored.Name), "the name is printable", scored.Name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Sample& sample = TheSample();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream file(sample.File, std::ios::binary | std::ios::trunc);
    file << bytes;
  }
  // Most inputs are read as UTF-8; some as a Windows file vysledky is told of.
  std::optional<routes::TextEncoding> encoding;
  if (size % 4 == 1) encoding = routes::TextEncoding::Windows1250;
  if (size % 4 == 2) encoding = routes::TextEncoding::Iso88592;
  const routes::RouteFileResult read = routes::ReadRouteFile(sample.File, sample.Index, encoding);
  const routes::RouteFileResult parsed = routes::ParseRouteText(bytes, "", sample.Index);
  sample.Index.ForgetTexts();

  fuzz::Require(read.Route.has_value() != !read.Errors.empty(), "a route or its errors");
  for (const routes::RouteError& error : read.Errors) {
    fuzz::Require(fuzz::IsPlainUtf8(error.Text()), "an error is printable", error.Text());
    fuzz::Require(error.Line > 0 || error.Column == 0, "a column only on a line");
  }
  if (!encoding) {
    fuzz::Require(parsed.Route.has_value() == read.Route.has_value() &&
                      parsed.Errors.size() == read.Errors.size(),
                  "the file reads as its text");
  }
  if (read.Route) CheckScore(*read.Route, sample.Index.Map());
  CheckScore(parsed.Route ? *parsed.Route : parsed.BeforeFirstError, sample.Index.Map());
  return 0;
}
