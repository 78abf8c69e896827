/*
 * Turns links into station positions in three passes over one MapPlacement. The walk must come
 * first, since it fills Placed, PartOf and the pins and gives the solver its starting positions.
 * The layout must come last, since it measures the refined parts; it moves each part as a whole,
 * so the distances within a part stay as solved.
 */
#include "rally/drawing/placement.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "rally/drawing/laplacian_solver.h"
#include "rally/drawing/link_graph.h"

namespace rally::drawing {

namespace {

// Starts inside out, so that the first point added sets both corners. Each part has at least its
// first station, so no box is measured empty.
struct Box {
  Vec2 Min{1e300, 1e300};
  Vec2 Max{-1e300, -1e300};

  void Add(Vec2 p) {
    Min = {std::min(Min.X, p.X), std::min(Min.Y, p.Y)};
    Max = {std::max(Max.X, p.X), std::max(Max.Y, p.Y)};
  }
  double Width() const { return Max.X - Min.X; }
  double Height() const { return Max.Y - Min.Y; }
};

// Breadth-first over each part from its lowest station number: numbers the
// parts, pins their first station at (0, 0), and places every other station
// by the link it was reached through.
void WalkSpanningTrees(const LinkGraph& graph, MapPlacement& placement, std::vector<bool>& pinned) {
  const std::size_t n = graph.StationCount();
  std::vector<std::uint32_t> queue;
  queue.reserve(n);
  for (std::size_t root = 1; root <= n; ++root) {
    if (placement.Placed[root]) continue;
    // A station without usable links gets no part number, so parts stay numbered without gaps.
    if (graph.Degree(root) == 0) {
      placement.Unplaced.push_back(static_cast<std::uint16_t>(root));
      continue;
    }
    const auto part = static_cast<std::uint32_t>(placement.PartCount++);
    pinned[root] = true;
    placement.Placed[root] = true;
    placement.PartOf[root] = part;
    queue.assign(1, static_cast<std::uint32_t>(root));
    // The queue grows while it is read, hence the index and the size checked anew each round.
    for (std::size_t head = 0; head < queue.size(); ++head) {
      const std::uint32_t i = queue[head];
      const std::span<const std::uint32_t> neighbours = graph.Neighbours(i);
      const std::span<const Vec2> offsets = graph.Offsets(i);
      for (std::size_t k = 0; k < neighbours.size(); ++k) {
        const std::uint32_t j = neighbours[k];
        // The first link to reach a station decides its starting position; links that disagree
        // with it are left to Refine.
        if (placement.Placed[j]) continue;
        placement.Placed[j] = true;
        placement.PartOf[j] = part;
        placement.Positions[j] = placement.Positions[i] + offsets[k];
        queue.push_back(j);
      }
    }
  }
}

void Refine(const LinkGraph& graph, const std::vector<bool>& pinned, MapPlacement& placement) {
  const std::size_t n = graph.StationCount();
  std::vector<double> x(n + 1), y(n + 1);
  for (std::size_t i = 0; i <= n; ++i) {
    x[i] = placement.Positions[i].X;
    y[i] = placement.Positions[i].Y;
  }
  // Links fix only differences between positions. Without a pinned station, a part could slide
  // freely and its system would have no single solution.
  LinkLaplacianSolver solver(graph, pinned);
  placement.Iterations = solver.Solve(Axis::X, x) + solver.Solve(Axis::Y, y);
  for (std::size_t i = 0; i <= n; ++i) placement.Positions[i] = {x[i], y[i]};
}

// Rows of parts, largest first, each row as wide as the widest part or the
// side of a square holding them all, whichever is more; rows go south.
void LayOutParts(MapPlacement& placement, double gapKm) {
  const std::size_t n = placement.Positions.size() - 1;
  std::vector<Box> boxes(placement.PartCount);
  std::vector<std::size_t> sizes(placement.PartCount, 0);
  for (std::size_t i = 1; i <= n; ++i) {
    if (!placement.Placed[i]) continue;
    boxes[placement.PartOf[i]].Add(placement.Positions[i]);
    ++sizes[placement.PartOf[i]];
  }
  std::vector<std::size_t> order(placement.PartCount);
  std::iota(order.begin(), order.end(), 0);
  // Stable, so parts of equal size keep the order of their numbers.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
  double area = 0, widest = 0;
  for (const Box& box : boxes) {
    area += (box.Width() + gapKm) * (box.Height() + gapKm);
    widest = std::max(widest, box.Width());
  }
  // Four parts of 10 by 10 km with a gap of 10 have an area of 4 * 20 * 20 = 1600, so a row is 40
  // wide. It takes two parts: a third would end at 50.
  const double rowWidth = std::max(widest, std::sqrt(area));

  std::vector<Vec2> shift(placement.PartCount);
  double x = 0, rowTop = 0, rowHeight = 0;
  for (const std::size_t part : order) {
    const Box& box = boxes[part];
    // The test of x keeps a part that begins a row from opening another one.
    if (x > 0 && x + box.Width() > rowWidth) {
      rowTop -= rowHeight + gapKm;
      x = 0;
      rowHeight = 0;
    }
    // Brings the box's north-west corner to (x, rowTop). North is up in y, so Max.Y is the top: a
    // corner at (-5, 3) bound for (20, -20) shifts by (25, -23).
    shift[part] = Vec2{x, rowTop} - Vec2{box.Min.X, box.Max.Y};
    x += box.Width() + gapKm;
    rowHeight = std::max(rowHeight, box.Height());
  }
  for (std::size_t i = 1; i <= n; ++i)
    if (placement.Placed[i])
      placement.Positions[i] = placement.Positions[i] + shift[placement.PartOf[i]];
}

}  // namespace

MapPlacement PlaceMap(const StationTable& table, const std::vector<MapLink>& links,
                      double partGapKm) {
  const std::size_t n = table.StationCount;
  MapPlacement placement;
  placement.Positions.assign(n + 1, Vec2{});
  placement.Placed.assign(n + 1, false);
  placement.PartOf.assign(n + 1, 0);
  const LinkGraph graph(n, links);
  std::vector<bool> pinned(n + 1, false);
  WalkSpanningTrees(graph, placement, pinned);
  Refine(graph, pinned, placement);
  LayOutParts(placement, partGapKm);
  return placement;
}

}  // namespace rally::drawing
