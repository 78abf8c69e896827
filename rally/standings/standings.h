// The order of the standings: by total, highest first; equal totals share a
// rank and are listed by name in Czech alphabetical order.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "rally/scoring/scored_participant.h"

namespace rally::standings {

struct StandingsPlace {
  std::size_t Rank = 0;  // 1, 2, 2, 4 ...: a tie takes the places it fills
  const scoring::ScoredParticipant* Participant = nullptr;
};

// Participants with the same total and a name that Czech order cannot tell
// apart keep the order in which they were given. The places point into
// `participants`.
// Keys that put names in Czech alphabetical order when compared as bytes.
std::vector<std::string> CzechNameKeys(const std::vector<std::string_view>& names);

std::vector<StandingsPlace> RankParticipants(
    const std::vector<scoring::ScoredParticipant>& participants);

}  // namespace rally::standings
