// The map consistency check: every station that names one neighbour twice
// with different distances, and every pair of stations whose links to each
// other are not mutual or carry different distances.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "rally/map/map_file.h"

namespace rally {

// Only the first errors found are listed; all are counted.
inline constexpr std::size_t kListedErrorMax = 100;

struct StationPair {
  std::uint16_t First;
  std::uint16_t Second;

  bool operator==(const StationPair&) const = default;
};

struct MapCheckResult {
  std::uint64_t ErrorCount = 0;
  std::vector<StationPair> ListedErrors;  // in the order found, at most the listing limit
};

// What the check reads of a station: its links slot by slot, packed, so that
// the links of 65,535 stations take 1.5 MB.
struct StationLinks {
  std::array<std::uint16_t, kDirectionCount> Neighbour{};
  std::array<std::uint8_t, kDirectionCount> DistanceKm{};

  void Put(std::size_t slot, StationLink link) {
    Neighbour[slot] = link.Neighbour;
    DistanceKm[slot] = link.DistanceKm;
  }
};

// Link pass over stations 1..N, slot by slot, then pair pass over every pair
// i < j of 1..N, in that order; `links[k]` holds station k's links, [0] is
// unused. Only the first `listedMax` errors are listed (the map drawing wants
// them all). Throws std::bad_alloc when the differing pairs do not fit in
// memory.
MapCheckResult CheckLinks(const std::vector<StationLinks>& links,
                          std::size_t listedMax = kListedErrorMax);
MapCheckResult CheckMap(const StationTable& table, std::size_t listedMax = kListedErrorMax);

class MapForCheck;

// "Vše je v pořádku." or the error count and the listed pairs by name, as
// UTF-8 lines ending with LF.
void WriteMapCheckReport(const MapCheckResult& result, const MapForCheck& map, std::ostream& out);

}  // namespace rally
