// The checker's distance matrix: D(i, j) is the distance that station i gives
// for its link to station j, 0 meaning none recorded. Only station i's own
// eight slots write row i, so a row has at most eight non-zero cells and the
// matrix keeps just those; every other cell reads as 0, for any pair of
// station numbers 0..65535.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/station_record.h"

namespace rally {

class DistanceMatrix {
 public:
  struct Cell {
    std::uint16_t Neighbour = 0;
    std::uint8_t DistanceKm = 0;
  };

  // Rows 0..stationCount, all cells zero.
  explicit DistanceMatrix(std::size_t stationCount);

  std::uint8_t Get(std::size_t station, std::uint16_t neighbour) const;
  void Set(std::size_t station, std::uint16_t neighbour, std::uint8_t distanceKm);

  // The cells of a row that hold a distance, in the order they were set.
  const Cell* RowBegin(std::size_t station) const { return rows_[station].Cells.data(); }
  const Cell* RowEnd(std::size_t station) const { return RowBegin(station) + rows_[station].Used; }

 private:
  struct Row {
    std::array<Cell, kDirectionCount> Cells{};
    std::uint8_t Used = 0;
  };
  std::vector<Row> rows_;
};

}  // namespace rally
