#include <optional>

#include "testing/scoring_model/test_cases.h"

namespace rally::model {

namespace {

constexpr std::size_t kStationsALine = 12;

const char* ClassWord(int trainClass) {
  return trainClass == kOs ? "Os" : trainClass == kSp ? "Sp" : "R";
}

// The first direction, north first, whose link leads there.
std::optional<int> SlotTowards(const StationTable& map, std::uint16_t from, std::uint16_t to) {
  for (int slot = 0; slot < 8; ++slot) {
    const StationLink& link = map.Records[from].Links[static_cast<std::size_t>(slot)];
    if (link.DistanceKm != 0 && link.Neighbour == to) return slot;
  }
  return std::nullopt;
}

std::optional<WrittenRoute> Written(const MapCase& mapCase, const ParticipantScript& participant,
                                    std::size_t number) {
  const std::vector<ModelRide> rides = Replay(mapCase, participant).Rides();
  const std::uint16_t start = rides.front().First;
  WrittenRoute route{number, "", participant.Bonus, RulesModel(mapCase.Map, start)};
  route.Text = "Jméno: P" + std::to_string(number) + "\nStart: " + std::to_string(start) + "\n";
  for (std::size_t r = 0; r < rides.size(); ++r) {
    const ModelRide& ride = rides[r];
    // A ride after a dropped one begins where the dropped one got to; a
    // route file's rides go on from where the previous one ended.
    if (r > 0 && ride.First != rides[r - 1].Last) return std::nullopt;
    route.Text += std::string(ClassWord(ride.Class)) + ":";
    // A ride's list may begin with its own first station, so a first leg
    // from a station to itself needs that station named before it.
    if (ride.Stations[1] == ride.First) route.Text += " " + std::to_string(ride.First) + ",";
    for (std::size_t k = 1; k < ride.Stations.size(); ++k) {
      const std::uint16_t from = ride.Stations[k - 1], to = ride.Stations[k];
      // Stations beyond the map's count have no number a route file knows.
      if (to > mapCase.Map.StationCount) return std::nullopt;
      route.Text += k % kStationsALine == 0 ? ",\n    " : k > 1 ? ", " : " ";
      route.Text += std::to_string(to);
      route.Scored.Step(*SlotTowards(mapCase.Map, from, to));
    }
    route.Text += "\n";
    route.Scored.Close(ride.Class);
  }
  return route;
}

}  // namespace

std::vector<WrittenRoute> WrittenRoutes(const MapCase& mapCase) {
  std::vector<WrittenRoute> routes;
  for (std::size_t k = 0; k < mapCase.Participants.size(); ++k) {
    const ParticipantScript& participant = mapCase.Participants[k];
    if (!participant.Finished) continue;
    if (auto route = Written(mapCase, participant, k + 1)) routes.push_back(std::move(*route));
  }
  return routes;
}

}  // namespace rally::model
