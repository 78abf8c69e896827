// The picture's plane: each placed station's pixel, the extent of all that
// is drawn, and the grids that keep labels off what lies under them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rally/drawing/label_grid.h"
#include "rally/drawing/placement.h"
#include "rally/drawing/svg_element.h"
#include "rally/map_checks/link_pairs.h"

namespace rally::drawing {

inline constexpr double kDotRadius = 3;

class MapCanvas {
 public:
  // North up, the westmost and northmost station at 0.
  MapCanvas(const MapPlacement& placement, const LinkPairs& pairs, double pxPerKm);
  MapCanvas(const MapCanvas&) = delete;
  MapCanvas& operator=(const MapCanvas&) = delete;

  // Any number: 0 and numbers above the map's are not placed.
  bool Placed(std::uint16_t station) const;
  bool Drawn(const LinkPair& pair) const { return Placed(pair.Low) && Placed(pair.High); }
  Point At(std::uint16_t station) const { return points_[station]; }
  // The end of a short line from a station in one of the compass directions.
  Point Stub(std::uint16_t station, Direction direction, double length) const;

  // Widens the picture to hold the box.
  void Grow(const Rect& box);
  // A mark drawn before the labels that the labels keep off.
  void KeepLabelsOff(const Rect& box);
  // Dots, lines and names, for the names to keep off.
  LabelGrid& Names() { return names_; }
  // Dots, marks, names and km labels, for the km labels.
  LabelGrid& Kms() { return kms_; }

  bool Empty() const { return !bounds_; }
  // All that was drawn; {0, 0, 0, 0} when nothing was.
  Rect Bounds() const { return bounds_.value_or(Rect{}); }

 private:
  void AddDots();
  void AddLineSamples(const LinkPairs& pairs);

  std::vector<Point> points_;
  std::vector<bool> placed_;
  std::optional<Rect> bounds_;
  LabelGrid names_;
  LabelGrid kms_;
};

// The box of a dot, or of a line from a to b, widened by `margin` each way.
Rect BoxAround(Point centre, double margin);
Rect BoxAround(Point a, Point b, double margin);

}  // namespace rally::drawing
