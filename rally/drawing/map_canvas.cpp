/*
 * Turns station positions in km into pixels and keeps what later layers share: the picture's
 * extent and two grids of occupied space. The constructor seeds both grids with the dots, and the
 * names' grid also with samples along the lines. Layers then add their marks and widen the extent
 * as they draw. Growing the extent does not resize the grids, whose border cells take whatever
 * lies beyond.
 */
#include "rally/drawing/map_canvas.h"

#include <algorithm>
#include <cmath>

#include "rally/drawing/compass_geometry.h"

namespace rally::drawing {

namespace {

constexpr double kGridCell = 32;
constexpr double kLineSampleStep = 10;  // names keep off the lines, sampled this often

Rect Enclosing(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  return {std::min(a->X0, b.X0), std::min(a->Y0, b.Y0), std::max(a->X1, b.X1),
          std::max(a->Y1, b.Y1)};
}

// North up, the westmost and northmost station at 0.
std::vector<Point> Pixels(const MapPlacement& placement, double pxPerKm) {
  // Entry 0 stands for no station, so there is one position more than there are stations.
  const std::size_t n = placement.Positions.size() - 1;
  std::vector<Point> points(n + 1);
  double minX = 1e300, maxY = -1e300;
  for (std::size_t i = 1; i <= n; ++i) {
    if (!placement.Placed[i]) continue;
    minX = std::min(minX, placement.Positions[i].X);
    maxY = std::max(maxY, placement.Positions[i].Y);
  }
  for (std::size_t i = 1; i <= n; ++i) {
    if (!placement.Placed[i]) continue;
    const Vec2 p = placement.Positions[i];
    // Pixel y runs down while north is up: at 5 px per km, a station 6 km south of the northmost
    // one gets y = 30. Unplaced stations keep the default point.
    points[i] = {(p.X - minX) * pxPerKm, (maxY - p.Y) * pxPerKm};
  }
  return points;
}

std::optional<Rect> DotBounds(const std::vector<Point>& points, const std::vector<bool>& placed) {
  std::optional<Rect> bounds;
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (!placed[i]) continue;
    const Rect dot = BoxAround(points[i], kDotRadius);
    bounds = Enclosing(bounds, dot);
  }
  return bounds;
}

}  // namespace

Rect BoxAround(Point centre, double margin) {
  return {centre.X - margin, centre.Y - margin, centre.X + margin, centre.Y + margin};
}

Rect BoxAround(Point a, Point b, double margin) {
  return {std::min(a.X, b.X) - margin, std::min(a.Y, b.Y) - margin, std::max(a.X, b.X) + margin,
          std::max(a.Y, b.Y) + margin};
}

MapCanvas::MapCanvas(const MapPlacement& placement, const LinkPairs& pairs, double pxPerKm)
    : points_(Pixels(placement, pxPerKm)),
      placed_(placement.Placed),
      bounds_(DotBounds(points_, placed_)),
      names_(Bounds(), kGridCell, 4 * points_.size()),
      kms_(Bounds(), kGridCell, 4 * points_.size()) {
  AddDots();
  AddLineSamples(pairs);
}

void MapCanvas::AddDots() {
  for (std::size_t i = 1; i < points_.size(); ++i) {
    if (!placed_[i]) continue;
    names_.Add(BoxAround(points_[i], kDotRadius));
    kms_.Add(BoxAround(points_[i], kDotRadius));
  }
}

void MapCanvas::AddLineSamples(const LinkPairs& pairs) {
  for (const LinkPair& pair : pairs.Pairs()) {
    if (!Drawn(pair)) continue;
    const Point a = points_[pair.Low], b = points_[pair.High];
    const double length = std::hypot(b.X - a.X, b.Y - a.Y);
    // A 100 px line makes 10 steps and 9 samples, at 10 to 90 px; the ends are left to the dots.
    // Lines under 20 px get no samples.
    const auto steps = static_cast<int>(length / kLineSampleStep);
    for (int k = 1; k < steps; ++k) {
      const double t = k / static_cast<double>(steps);
      // Only the names' grid gets these, because a distance label may sit on its line.
      names_.Add(BoxAround({a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t}, 1.5));
    }
  }
}

bool MapCanvas::Placed(std::uint16_t station) const {
  // The range is checked before placed_ is indexed, so a number taken straight from a slot can be
  // asked about.
  return station >= 1 && station < points_.size() && placed_[station];
}

Point MapCanvas::Stub(std::uint16_t station, Direction direction, double length) const {
  const Vec2 unit = DirectionUnit(direction);
  // y is subtracted because pixels run down. The station number is not checked here and must be in
  // range.
  return {points_[station].X + length * unit.X, points_[station].Y - length * unit.Y};
}

void MapCanvas::Grow(const Rect& box) {
  bounds_ = Enclosing(bounds_, box);
}

void MapCanvas::KeepLabelsOff(const Rect& box) {
  // Both grids need the box, as each kind of label consults only its own. The extent stays as it
  // is; a mark that may reach outside also needs Grow.
  names_.Add(box);
  kms_.Add(box);
}

}  // namespace rally::drawing
