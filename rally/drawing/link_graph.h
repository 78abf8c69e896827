// The links that carry a distance as a graph in compressed rows: for each
// station, its neighbours and the offset each link asks, pos(neighbour) -
// pos(station). A link A->B gives an entry in both rows, so the rows are
// the graph Laplacian's and every row sums its own equations. Neighbours and
// offsets lie in arrays of their own: the solver's inner loop reads only the
// neighbours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "rally/drawing/compass_geometry.h"
#include "rally/map_checks/map_links.h"

namespace rally::drawing {

class LinkGraph {
 public:
  LinkGraph(std::size_t stationCount, const std::vector<MapLink>& links);

  std::size_t StationCount() const { return rowStart_.size() - 2; }
  std::size_t Degree(std::size_t station) const {
    return rowStart_[station + 1] - rowStart_[station];
  }
  std::span<const std::uint32_t> Neighbours(std::size_t station) const {
    return {neighbours_.data() + rowStart_[station], Degree(station)};
  }
  std::span<const Vec2> Offsets(std::size_t station) const {
    return {offsets_.data() + rowStart_[station], Degree(station)};
  }

 private:
  std::vector<std::size_t> rowStart_;  // rows 0..N, and the end
  std::vector<std::uint32_t> neighbours_;
  std::vector<Vec2> offsets_;
};

}  // namespace rally::drawing
