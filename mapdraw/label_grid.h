// Label placement: each label takes the first of a few candidate spots that
// overlaps nothing placed before it, or else the spot that overlaps least.
// A uniform grid of buckets keeps each test near-constant, so placing all
// labels of a large map stays about linear.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rally::mapdraw {

// A box in picture pixels, y down.
struct Rect {
  double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
};

class LabelGrid {
 public:
  explicit LabelGrid(double cellSize) : cell_(cellSize) {}

  void Add(const Rect& box);
  // The area of `box` covered by the boxes added so far.
  double Overlap(const Rect& box) const;
  // Adds and returns the index of the first candidate without overlap, or
  // of the least overlapping one (the first among equals).
  std::size_t Place(std::span<const Rect> candidates);

 private:
  template <typename Visit>
  void ForCells(const Rect& box, Visit visit) const;

  double cell_;
  std::vector<Rect> boxes_;
  std::unordered_map<std::int64_t, std::vector<std::uint32_t>> buckets_;
};

// Rough width of text in a proportional sans-serif face: UTF-8 characters
// times a typical advance.
double TextWidth(std::string_view utf8, double fontSize);

}  // namespace rally::mapdraw
