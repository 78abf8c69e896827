// Label placement: each label takes the first of a few candidate spots that
// overlaps nothing placed before it, or else the spot that overlaps least.
// A uniform grid of buckets over the picture keeps each test near-constant,
// so placing all labels of a large map stays about linear. A cell holds a
// bounded number of boxes: one that would take more is full, and counts as
// covered all over, so that even thousands of stations at one spot cost
// each label the same few tests.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace rally::drawing {

// A box in picture pixels, y down.
struct Rect {
  double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
};

class LabelGrid {
 public:
  // Far more than any readable picture puts in one cell.
  static constexpr std::uint32_t kCellCapacity = 64;

  // Boxes may reach beyond `area`; the border cells take them.
  LabelGrid(const Rect& area, double cellSize, std::size_t expectedBoxes);

  void Add(const Rect& box);
  // The area of `box` covered by the boxes added so far, a full cell
  // counting as covered.
  double Overlap(const Rect& box);
  // Adds and returns the index of the first candidate without overlap, or
  // of the least overlapping one (the first among equals).
  std::size_t Place(std::span<const Rect> candidates);

 private:
  struct Cells {
    std::size_t X0, X1, Y0, Y1;
  };
  struct Node {
    std::uint32_t Box;
    std::int32_t Next;
  };
  Cells CellsOf(const Rect& box) const;
  std::size_t Column(double x) const;
  std::size_t Row(double y) const;
  // The border cells reach out for ever.
  Rect CellArea(std::size_t x, std::size_t y) const;

  Rect area_;
  double cell_;
  std::size_t columns_, rows_;
  std::vector<Rect> boxes_;
  std::vector<std::int32_t> head_;   // per cell, the latest node, -1 for none
  std::vector<std::uint32_t> held_;  // per cell, its boxes; above the capacity when full
  std::vector<Node> nodes_;
  std::vector<std::uint32_t> seen_;  // per box, the query that met it last
  std::uint32_t query_ = 0;
};

// Rough width of text in a proportional sans-serif face: UTF-8 characters
// times a typical advance.
double TextWidth(std::string_view utf8, double fontSize);

}  // namespace rally::drawing
