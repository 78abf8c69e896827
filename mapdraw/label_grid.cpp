/*
 * Finds room for labels by measuring how much each candidate box overlaps those already placed.
 * Add files a box's index under every grid cell it touches, Overlap gathers boxes from the cells
 * its own box touches, and Place adds its choice, so earlier calls get the free spots.
 */
#include "mapdraw/label_grid.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace rally::mapdraw {

namespace {

double Intersection(const Rect& a, const Rect& b) {
  const double w = std::min(a.X1, b.X1) - std::max(a.X0, b.X0);
  const double h = std::min(a.Y1, b.Y1) - std::max(a.Y0, b.Y0);
  return w > 0 && h > 0 ? w * h : 0;
}

// Distinct while cy stays below 2097152 either side of 0; cells sharing a key would only add boxes
// to test, since Overlap measures real areas.
std::int64_t Key(std::int64_t cx, std::int64_t cy) {
  return cx * 4194304 + cy;
}

}  // namespace

template <typename Visit>
void LabelGrid::ForCells(const Rect& box, Visit visit) const {
  // With cells of 20, floor puts -5 in cell -1, where the cast alone would give 0.
  const auto x0 = static_cast<std::int64_t>(std::floor(box.X0 / cell_));
  const auto x1 = static_cast<std::int64_t>(std::floor(box.X1 / cell_));
  const auto y0 = static_cast<std::int64_t>(std::floor(box.Y0 / cell_));
  const auto y1 = static_cast<std::int64_t>(std::floor(box.Y1 / cell_));
  for (std::int64_t cx = x0; cx <= x1; ++cx)
    for (std::int64_t cy = y0; cy <= y1; ++cy) visit(Key(cx, cy));
}

void LabelGrid::Add(const Rect& box) {
  const auto index = static_cast<std::uint32_t>(boxes_.size());
  boxes_.push_back(box);
  ForCells(box, [&](std::int64_t key) { buckets_[key].push_back(index); });
}

double LabelGrid::Overlap(const Rect& box) const {
  // A box in several cells is met once per cell; it counts once.
  double area = 0;
  std::vector<std::uint32_t> met;
  ForCells(box, [&](std::int64_t key) {
    const auto bucket = buckets_.find(key);
    if (bucket == buckets_.end()) return;
    for (const std::uint32_t index : bucket->second) met.push_back(index);
  });
  // unique drops only adjacent duplicates, hence the sort.
  std::sort(met.begin(), met.end());
  met.erase(std::unique(met.begin(), met.end()), met.end());
  for (const std::uint32_t index : met) area += Intersection(box, boxes_[index]);
  return area;
}

std::size_t LabelGrid::Place(std::span<const Rect> candidates) {
  std::size_t best = 0;
  // Negative means none yet, so the first candidate is always taken; candidates must not be empty.
  double bestOverlap = -1;
  for (std::size_t k = 0; k < candidates.size(); ++k) {
    const double overlap = Overlap(candidates[k]);
    if (bestOverlap < 0 || overlap < bestOverlap) {
      best = k;
      bestOverlap = overlap;
    }
    if (overlap == 0) break;
  }
  Add(candidates[best]);
  return best;
}

double TextWidth(std::string_view utf8, double fontSize) {
  // Skips UTF-8 continuation bytes: "Kolín" is 6 bytes but 5 characters, 30 wide at size 10.
  const auto characters = std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  return static_cast<double>(characters) * fontSize * 0.6;
}

}  // namespace rally::mapdraw
