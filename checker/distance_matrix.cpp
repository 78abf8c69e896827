/*
 * Keeps each station's row as a short unsorted list searched by neighbour number, so reading and
 * writing both take at most eight comparisons.
 */
#include "checker/distance_matrix.h"

namespace rally {

DistanceMatrix::DistanceMatrix(std::size_t stationCount) : rows_(stationCount + 1) {}

std::uint8_t DistanceMatrix::Get(std::size_t station, std::uint16_t neighbour) const {
  for (const Cell* cell = RowBegin(station); cell != RowEnd(station); ++cell)
    if (cell->Neighbour == neighbour) return cell->DistanceKm;
  return 0;
}

// A neighbour already in the row is overwritten in place, so Get's first match is the only one.
void DistanceMatrix::Set(std::size_t station, std::uint16_t neighbour, std::uint8_t distanceKm) {
  Row& row = rows_[station];
  for (std::size_t k = 0; k < row.Used; ++k) {
    if (row.Cells[k].Neighbour == neighbour) {
      row.Cells[k].DistanceKm = distanceKm;
      return;
    }
  }
  // A zero cell needs no room; eight slots fill at most eight cells.
  if (distanceKm != 0 && row.Used < row.Cells.size())
    row.Cells[row.Used++] = {neighbour, distanceKm};
}

}  // namespace rally
