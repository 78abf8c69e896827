#include "checker/map_check.h"

#include <algorithm>
#include <ostream>
#include <string_view>

#include "checker/distance_matrix.h"
#include "common/kamenicky.h"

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

// Fills row i from station i's slots; a slot naming a neighbour whose cell
// already holds another distance is an error.
void LinkPass(const StationTable& table, DistanceMatrix& matrix, ErrorList& errors) {
  for (std::size_t i = 1; i <= table.StationCount; ++i) {
    for (const StationLink& link : table.Records[i].Links) {
      if (link.Neighbour == 0) continue;
      const std::uint8_t recorded = matrix.Get(i, link.Neighbour);
      if (recorded == 0) {
        matrix.Set(i, link.Neighbour, link.DistanceKm);
      } else if (link.DistanceKm != recorded) {
        RecordError(errors, i, link.Neighbour);
      }
    }
  }
}

// Compares D(i, j) with D(j, i) for every pair i < j of 1..N. A pair where
// both cells are 0 cannot differ, so only pairs with a non-zero cell are
// visited, in the order of the full double loop.
void PairPass(const StationTable& table, const DistanceMatrix& matrix, ErrorList& errors) {
  const std::size_t n = table.StationCount;
  std::vector<StationPair> pairs;
  pairs.reserve(n * kDirectionCount);
  for (std::size_t i = 1; i <= n; ++i) {
    for (auto cell = matrix.RowBegin(i); cell != matrix.RowEnd(i); ++cell) {
      const std::size_t j = cell->Neighbour;
      if (cell->DistanceKm == 0 || j == i || j > n) continue;
      pairs.push_back(
          {static_cast<std::uint16_t>(std::min(i, j)), static_cast<std::uint16_t>(std::max(i, j))});
    }
  }
  const auto byNumbers = [](const StationPair& a, const StationPair& b) {
    return a.First != b.First ? a.First < b.First : a.Second < b.Second;
  };
  std::sort(pairs.begin(), pairs.end(), byNumbers);
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  for (const StationPair& pair : pairs) {
    if (matrix.Get(pair.First, pair.Second) != matrix.Get(pair.Second, pair.First))
      RecordError(errors, pair.First, pair.Second);
  }
}

// A number the map does not have names the empty station.
std::string_view NameOf(const StationTable& table, std::size_t number) {
  if (number == 0 || number > table.StationCount) return {};
  return table.Records[number].Name();
}

}  // namespace

MapCheckResult CheckMap(const StationTable& table, std::size_t listedMax) {
  MapCheckResult result;
  ErrorList errors{result, listedMax};
  DistanceMatrix matrix(table.StationCount);
  LinkPass(table, matrix, errors);
  PairPass(table, matrix, errors);
  return result;
}

void WriteMapCheckReport(const MapCheckResult& result, const StationTable& table,
                         std::ostream& out) {
  if (result.ErrorCount == 0) {
    out << KamenickyToUtf8("Vše je v pořádku."_kam) << '\n';
    return;
  }
  out << KamenickyToUtf8("Došlo k "_kam) << result.ErrorCount << KamenickyToUtf8(" chybám:"_kam)
      << '\n';
  for (const StationPair& pair : result.ListedErrors) {
    out << KamenickyToUtf8(NameOf(table, pair.First)) << "     ...     "
        << KamenickyToUtf8(NameOf(table, pair.Second)) << '\n';
  }
}

}  // namespace rally
