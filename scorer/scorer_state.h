// What the scorer keeps while it runs: the map, the legs of the current
// participant and the participant's running figures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/map_file.h"
#include "platform/console/console.h"
#include "scorer/scorer_settings.h"

namespace rally::scorer {

inline constexpr std::size_t kScorerCapacity = 500;
inline constexpr std::size_t kMaxLegs = 250;

// One move from a station to its neighbour.
struct Leg {
  std::uint16_t FromStation = 0;
  std::uint16_t ToStation = 0;
  std::uint8_t Km = 0;
  std::uint8_t CountedKm = 0;  // 0 when the pair was travelled before
  std::string_view ClassLabel;
  std::uint32_t Points = 0;
  bool RideEnd = false;
};

// Sums are wide: 6 points a km pass 16 bits long before 250 legs do.
struct ParticipantState {
  std::uint16_t StartStation = 0;
  std::uint16_t CurrentStation = 0;
  std::size_t ClosedLegCount = 0;
  std::size_t PreviousClosedLegCount = 0;
  std::uint32_t OpenRideKm = 0;
  std::uint32_t OpenRideCountedKm = 0;
  std::uint32_t LastRideKm = 0;
  std::uint32_t LastRideCountedKm = 0;
  std::uint32_t LastMultiplier = 0;
  std::int64_t TotalKm = 0;
  std::int64_t TotalCountedKm = 0;
  std::int64_t TotalPoints = 0;
  std::int64_t Bonus = 0;
  bool JustClosed = false;
};

struct Scorer {
  console::Console& Screen;
  ScorerSettings Settings;
  StationTable Stations;
  std::vector<Leg> Legs;  // the leg table; its size is the leg count
  ParticipantState Participant;

  bool OpenRideEmpty() const { return Legs.size() == Participant.ClosedLegCount; }
};

}  // namespace rally::scorer
