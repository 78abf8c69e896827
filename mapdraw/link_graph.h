// The links that carry a distance as a graph in compressed rows: for each
// station, its neighbours and the offset each link asks, pos(neighbour) -
// pos(station). A link A->B gives an entry in both rows, so the rows are
// the graph Laplacian's and every row sums its own equations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "mapdraw/map_links.h"

namespace rally::mapdraw {

class LinkGraph {
 public:
  struct Entry {
    std::uint32_t Neighbour;
    Vec2 Offset;
  };

  LinkGraph(std::size_t stationCount, const std::vector<MapLink>& links);

  std::size_t StationCount() const { return rowStart_.size() - 2; }
  const Entry* begin(std::size_t station) const { return entries_.data() + rowStart_[station]; }
  const Entry* end(std::size_t station) const { return entries_.data() + rowStart_[station + 1]; }
  std::size_t Degree(std::size_t station) const {
    return rowStart_[station + 1] - rowStart_[station];
  }

 private:
  std::vector<std::size_t> rowStart_;  // rows 0..N, and the end
  std::vector<Entry> entries_;
};

}  // namespace rally::mapdraw
