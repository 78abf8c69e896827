#include "rally/map_checks/map_check.h"

#include <array>
#include <ostream>
#include <string_view>
#include <vector>

#include "common/kamenicky.h"
#include "rally/map_checks/map_for_check.h"

namespace rally {

namespace {

struct ErrorList {
  MapCheckResult& Result;
  std::size_t ListedMax;
};

void RecordError(ErrorList& errors, std::size_t first, std::size_t second) {
  MapCheckResult& result = errors.Result;
  ++result.ErrorCount;
  if (result.ListedErrors.size() < errors.ListedMax)
    result.ListedErrors.push_back(
        {static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(second)});
}

// D(i, j), the distance that station i gives for its link to station j, as
// far as its slots before `slot` give it: the distance of the first of them
// that names j with a distance, or 0 when none does.
std::uint8_t DistanceBefore(const StationLinks& station, std::size_t slot, std::size_t j) {
  for (std::size_t s = 0; s < slot; ++s) {
    if (station.Neighbour[s] == j && station.DistanceKm[s] != 0) return station.DistanceKm[s];
  }
  return 0;
}

std::uint8_t Distance(const StationLinks& station, std::size_t j) {
  return DistanceBefore(station, kDirectionCount, j);
}

// Puts the pairs in the order of their numbers, first then second: a
// radix sort, four stable passes of one byte each, lowest byte first.
void SortByNumbers(std::vector<StationPair>& pairs) {
  const auto key = [](const StationPair& p) {
    return static_cast<std::uint32_t>(p.First) << 16 | p.Second;
  };
  std::vector<StationPair> sorted(pairs.size());
  for (unsigned shift = 0; shift < 32; shift += 8) {
    std::array<std::size_t, 257> start{};
    for (const StationPair& p : pairs) ++start[(key(p) >> shift & 0xFF) + 1];
    for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
    for (const StationPair& p : pairs) sorted[start[key(p) >> shift & 0xFF]++] = p;
    pairs.swap(sorted);
  }
}

// One walk over every station's slots serves both passes. The link pass:
// a slot naming a neighbour to which an earlier slot already gave another
// distance is an error, recorded at once. The pair pass compares D(i, j)
// with D(j, i) for every pair i < j of 1..N, as a full double loop would;
// a pair whose distances are both 0 cannot differ, so only the pairs that
// a slot gives a distance are visited, each once: from the lower number's
// slot, or from the other's when the lower number gives none. Its errors are
// recorded after all of the link pass, in the order of the double loop.
void CheckStations(const std::vector<StationLinks>& links, ErrorList& errors) {
  const std::size_t n = links.empty() ? 0 : links.size() - 1;
  std::vector<StationPair> differing;
  for (std::size_t i = 1; i <= n; ++i) {
    const StationLinks& station = links[i];
    for (std::size_t s = 0; s < kDirectionCount; ++s) {
      const std::size_t j = station.Neighbour[s];
      const std::uint8_t km = station.DistanceKm[s];
      if (j == 0) continue;
      const std::uint8_t recorded = DistanceBefore(station, s, j);
      if (recorded != 0) {
        if (km != recorded) RecordError(errors, i, j);
        continue;
      }
      // The first slot that gives j a distance stands for D(i, j).
      if (km == 0 || j == i || j > n) continue;
      const std::uint8_t back = Distance(links[j], i);
      if (j > i && back != km) {
        differing.push_back({static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(j)});
      } else if (j < i && back == 0) {
        differing.push_back({static_cast<std::uint16_t>(j), static_cast<std::uint16_t>(i)});
      }
    }
  }
  SortByNumbers(differing);
  for (const StationPair& pair : differing) RecordError(errors, pair.First, pair.Second);
}

}  // namespace

MapCheckResult CheckLinks(const std::vector<StationLinks>& links, std::size_t listedMax) {
  MapCheckResult result;
  ErrorList errors{result, listedMax};
  CheckStations(links, errors);
  return result;
}

MapCheckResult CheckMap(const StationTable& table, std::size_t listedMax) {
  std::vector<StationLinks> links(table.StationCount + 1);
  for (std::size_t k = 1; k <= table.StationCount; ++k)
    for (std::size_t s = 0; s < kDirectionCount; ++s) links[k].Put(s, table.Records[k].Links[s]);
  return CheckLinks(links, listedMax);
}

void WriteMapCheckReport(const MapCheckResult& result, const MapForCheck& map, std::ostream& out) {
  if (result.ErrorCount == 0) {
    out << KamenickyToUtf8("Vše je v pořádku."_kam) << '\n';
    return;
  }
  out << KamenickyToUtf8("Došlo k "_kam) << result.ErrorCount << KamenickyToUtf8(" chybám:"_kam)
      << '\n';
  for (const StationPair& pair : result.ListedErrors) {
    out << KamenickyToUtf8(map.NameOf(pair.First)) << "     ...     "
        << KamenickyToUtf8(map.NameOf(pair.Second)) << '\n';
  }
}

}  // namespace rally
