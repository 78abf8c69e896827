/*
 * Keeps the boxes placed so far in a uniform grid and scores new boxes by how much they overlap
 * them. Each cell heads a linked list of nodes that point into one shared box array, so a box
 * spanning several cells is stored once and linked from each cell that has room. Place scores the
 * candidates with Overlap and records the winner with Add, so the result depends on the order in
 * which boxes arrive.
 */
#include "rally/drawing/label_grid.h"
#include "common/utf8.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rally::drawing {

namespace {

// Enough cells for any picture, few enough for memory.
constexpr double kMaxCells = 4e6;

double Intersection(const Rect& a, const Rect& b) {
  const double w = std::min(a.X1, b.X1) - std::max(a.X0, b.X0);
  const double h = std::min(a.Y1, b.Y1) - std::max(a.Y0, b.Y0);
  // Both sides must be positive: two boxes apart on both axes would otherwise give a positive
  // product of two negatives. Boxes that only touch count as 0.
  return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

LabelGrid::LabelGrid(const Rect& area, double cellSize, std::size_t expectedBoxes)
    : area_(area), cell_(cellSize) {
  const double width = std::max(1.0, area.X1 - area.X0), height = std::max(1.0, area.Y1 - area.Y0);
  // Cells grow when the area is huge: a square of 128000 px gets cells of at least 64 px, whatever
  // size was asked.
  cell_ = std::max(cell_, std::sqrt(width * height / kMaxCells));
  columns_ = static_cast<std::size_t>(width / cell_) + 1;
  rows_ = static_cast<std::size_t>(height / cell_) + 1;
  head_.assign(columns_ * rows_, -1);
  held_.assign(columns_ * rows_, 0);
  boxes_.reserve(expectedBoxes);
  nodes_.reserve(expectedBoxes * 2);
  seen_.reserve(expectedBoxes);
}

std::size_t LabelGrid::Column(double x) const {
  const double c = std::floor((x - area_.X0) / cell_);
  // Clamping low values first also avoids casting a negative number to an unsigned type.
  return c <= 0 ? 0 : std::min(columns_ - 1, static_cast<std::size_t>(c));
}

std::size_t LabelGrid::Row(double y) const {
  const double r = std::floor((y - area_.Y0) / cell_);
  return r <= 0 ? 0 : std::min(rows_ - 1, static_cast<std::size_t>(r));
}

Rect LabelGrid::CellArea(std::size_t x, std::size_t y) const {
  constexpr double kFar = std::numeric_limits<double>::infinity();
  const auto edge = [this](std::size_t k, double origin) {
    return origin + static_cast<double>(k) * cell_;
  };
  // Boxes outside the area are clamped into the border cells, so a full border cell must cover
  // that outside space too.
  return {x == 0 ? -kFar : edge(x, area_.X0), y == 0 ? -kFar : edge(y, area_.Y0),
          x + 1 == columns_ ? kFar : edge(x + 1, area_.X0),
          y + 1 == rows_ ? kFar : edge(y + 1, area_.Y0)};
}

LabelGrid::Cells LabelGrid::CellsOf(const Rect& box) const {
  return {Column(box.X0), Column(box.X1), Row(box.Y0), Row(box.Y1)};
}

void LabelGrid::Add(const Rect& box) {
  const auto index = static_cast<std::uint32_t>(boxes_.size());
  boxes_.push_back(box);
  // Overlap raises query_ before it compares, so 0 reads as not met yet.
  seen_.push_back(0);
  const Cells cells = CellsOf(box);
  for (std::size_t y = cells.Y0; y <= cells.Y1; ++y) {
    for (std::size_t x = cells.X0; x <= cells.X1; ++x) {
      const std::size_t cell = y * columns_ + x;
      // The 64th box is still linked; the 65th only lifts the count to 65, which Overlap reads as
      // full. The box is still linked in its other cells that have room.
      if (held_[cell] >= kCellCapacity) {  // no room: full from now on
        held_[cell] = kCellCapacity + 1;
        continue;
      }
      ++held_[cell];
      nodes_.push_back({index, head_[cell]});
      head_[cell] = static_cast<std::int32_t>(nodes_.size() - 1);
    }
  }
}

double LabelGrid::Overlap(const Rect& box) {
  // A box in several cells is met once per cell; it counts once.
  ++query_;
  double area = 0;
  const Cells cells = CellsOf(box);
  for (std::size_t y = cells.Y0; y <= cells.Y1; ++y) {
    for (std::size_t x = cells.X0; x <= cells.X1; ++x) {
      const std::size_t cell = y * columns_ + x;
      if (held_[cell] > kCellCapacity) {
        // A full cell counts once as a whole and its list is not walked, which bounds the work.
        // Overlapping boxes each add their share, so the sum ranks candidates and may exceed the
        // box's own area.
        area += Intersection(box, CellArea(x, y));
        continue;
      }
      for (std::int32_t n = head_[cell]; n >= 0; n = nodes_[n].Next) {
        const std::uint32_t other = nodes_[n].Box;
        if (seen_[other] == query_) continue;
        seen_[other] = query_;
        area += Intersection(box, boxes_[other]);
      }
    }
  }
  return area;
}

std::size_t LabelGrid::Place(std::span<const Rect> candidates) {
  std::size_t best = 0;
  double bestOverlap = -1;
  for (std::size_t k = 0; k < candidates.size(); ++k) {
    const double overlap = Overlap(candidates[k]);
    // The strict comparison keeps the earlier of two equal candidates, so callers list them by
    // preference. There must be at least one, as candidates[best] is read below.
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
  return static_cast<double>(Utf8CharacterCount(utf8)) * fontSize * 0.6;
}

}  // namespace rally::drawing
