// A participant whose route file was read and scored: what the standings,
// the pages and the ride report need of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rally/scoring/train_kind.h"

namespace rally::scoring {

struct ScoredRide {
  TrainKind Train = TrainKind::Stopping;
  std::vector<std::uint16_t> Stations;  // the ride's first station, then each one reached
  std::uint32_t Km = 0;
  std::uint32_t CountedKm = 0;
  std::int64_t Points = 0;
};

struct ScoredParticipant {
  std::string ReportName;  // the ride report's file, from the route file's name
  std::string Name;        // UTF-8, printable
  std::uint16_t StartStation = 0;
  std::vector<ScoredRide> Rides;
  std::int64_t Km = 0;
  std::int64_t CountedKm = 0;
  std::int64_t Points = 0;  // of the rides, without the bonus
  std::int64_t Bonus = 0;
  std::int64_t Total = 0;  // points with the bonus
  std::string RideReport;  // the ride report file's bytes (Kamenický, CR LF)
};

}  // namespace rally::scoring
