// The columns of the standings, shared by the text table, the CSV file and
// the page.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "rally/standings/standings.h"

namespace rally::standings {

inline constexpr std::array<std::string_view, 7> kStandingsHeaders = {
    "Pořadí", "Jméno", "km", "Započtené km", "Body za jízdy", "Bonifikace", "Celkem"};

// The five figures after the name, in the order of the headers.
inline std::array<std::int64_t, 5> StandingsFigures(const scoring::ScoredParticipant& p) {
  return {p.Km, p.CountedKm, p.Points, p.Bonus, p.Total};
}

}  // namespace rally::standings
