/*
 * Builds the rows in two passes over the links: count the entries of each station, turn the counts
 * into row starts, then fill both ends of each link.
 */
#include "rally/drawing/link_graph.h"

namespace rally::drawing {

LinkGraph::LinkGraph(std::size_t stationCount, const std::vector<MapLink>& links)
    : rowStart_(stationCount + 2, 0) {
  for (const MapLink& link : links) {
    if (link.DistanceKm == 0) continue;
    // Counting one place further on makes the running sum yield starts: one link 1->2 among two
    // stations gives 0, 0, 1, 2.
    ++rowStart_[link.From + 1];
    ++rowStart_[link.To + 1];
  }
  for (std::size_t i = 1; i < rowStart_.size(); ++i) rowStart_[i] += rowStart_[i - 1];
  neighbours_.resize(rowStart_.back());
  offsets_.resize(rowStart_.back());
  std::vector<std::size_t> fill(rowStart_.begin(), rowStart_.end() - 1);
  for (const MapLink& link : links) {
    // This must skip the same links as the counting pass, or entries would spill into the next
    // row.
    if (link.DistanceKm == 0) continue;
    const Vec2 asked = static_cast<double>(link.DistanceKm) * DirectionUnit(link.Direction);
    neighbours_[fill[link.From]] = link.To;
    offsets_[fill[link.From]++] = asked;
    neighbours_[fill[link.To]] = link.From;
    offsets_[fill[link.To]++] = Vec2{} - asked;
  }
}

}  // namespace rally::drawing
