/*
 * Draws participants' rides as coloured lines and then numbered discs where they start.
 * DrawRouteLines returns the starts that DrawStartMarkers takes, and these point at the names
 * inside `routes`, so the routes must stay alive and unchanged between the two calls. The markers
 * also reserve their room on the canvas, which matters to labels placed afterwards.
 */
#include "rally/drawing/route_layer.h"

#include <cmath>
#include <optional>
#include <unordered_map>

namespace rally::drawing {

namespace {

constexpr double kRouteWidth = 4;
// Equal to the line width, so neighbouring lanes touch without overlapping.
constexpr double kRouteSpacing = 4;  // between participants on one leg
constexpr double kStartRadius = 7;
constexpr double kStartPitch = 2 * kStartRadius + 2;  // markers of one station apart
constexpr std::size_t kStartsInARow = 5;

struct Leg {
  Point From, To;
};

// The leg moved sideways by `offset`, so that participants sharing it lie
// side by side.
Leg InLane(Point from, Point to, double offset) {
  const double dx = to.X - from.X, dy = to.Y - from.Y, length = std::hypot(dx, dy);
  // A leg without length has no sideways direction, and dividing by it would put NaN into the
  // picture.
  if (length == 0) return {from, to};
  // The offset follows the direction of travel: with 4, a leg from (0, 0) to (10, 0) moves to y =
  // 4, and the way back to y = -4.
  const double nx = -dy / length * offset, ny = dx / length * offset;
  return {{from.X + nx, from.Y + ny}, {to.X + nx, to.Y + ny}};
}

// The route's legs; gives the station the first one leaves, if any is drawn.
std::optional<std::uint16_t> DrawLegs(const RouteToDraw& route, double offset,
                                      const MapCanvas& canvas, std::string& out) {
  std::optional<std::uint16_t> start;
  for (const RideToDraw& ride : route.Rides) {
    const char* colour = scoring::ClassOf(ride.Class).DrawingColour;
    // Adding to k instead of subtracting from the size keeps an empty ride from wrapping around.
    for (std::size_t k = 0; k + 1 < ride.Stations.size(); ++k) {
      const std::uint16_t a = ride.Stations[k], b = ride.Stations[k + 1];
      if (!canvas.Placed(a) || !canvas.Placed(b)) continue;
      // The start belongs to the first leg drawn, not the first listed: for stations 0, 5, 7 the
      // leg from 0 is skipped and the start is 5.
      if (!start) start = a;
      const Leg leg = InLane(canvas.At(a), canvas.At(b), offset);
      Line(leg.From, leg.To).Set("stroke", colour).Write(out);
    }
  }
  return start;
}

// The k-th of a station's `count` markers: rows of a few, the block
// centred on the station.
Point MarkerAt(Point station, std::size_t k, std::size_t count) {
  const std::size_t rows = (count + kStartsInARow - 1) / kStartsInARow;
  const std::size_t row = k / kStartsInARow;
  // The last row holds the remainder and is centred by itself. Of 7 markers, k = 6 is the second
  // of two in row 1, so it sits 8 px right of the station and 8 px below it.
  const std::size_t inRow = row + 1 < rows ? kStartsInARow : count - row * kStartsInARow;
  const double column = static_cast<double>(k % kStartsInARow) - (inRow - 1) / 2.0;
  const double line = static_cast<double>(row) - (rows - 1) / 2.0;
  return {station.X + column * kStartPitch, station.Y + line * kStartPitch};
}

// A white disc with the participant's number, titled with the name.
void DrawStartMarker(Point at, const RouteStart& start, MapCanvas& canvas, std::string& out) {
  SvgElement("g").Open(out);
  SvgElement("title").Write(out,
                            XmlText::FromUtf8(std::to_string(start.Number) + " " + *start.Name));
  Circle(at, kStartRadius).Set("fill", "#FFF").Set("stroke", "#000").Write(out);
  // SVG places text by its baseline, so it goes below the centre to make the digits look centred.
  Text({at.X, at.Y + 3.5}).Write(out, XmlText::FromUtf8(std::to_string(start.Number)));
  CloseElement(out, "g");
  canvas.KeepLabelsOff(BoxAround(at, kStartRadius));
  // One pixel wider than the disc, to take in the outer half of its outline.
  canvas.Grow(BoxAround(at, kStartRadius + 1));
}

}  // namespace

void DrawStartMarkers(const std::vector<RouteStart>& starts, std::string_view idPrefix,
                      MapCanvas& canvas, std::string& out) {
  if (starts.empty()) return;
  // A station's total must be known before its first marker is placed, because the block is
  // centred; `drawn` then hands out each marker's turn.
  std::unordered_map<std::uint16_t, std::size_t> count, drawn;
  for (const RouteStart& start : starts) ++count[start.Station];
  Group(std::string(idPrefix) + "-starty")
      .Set("font-size", 9)
      .Set("text-anchor", "middle")
      .Set("stroke-width", 1)
      .Open(out);
  for (const RouteStart& start : starts) {
    const Point at =
        MarkerAt(canvas.At(start.Station), drawn[start.Station]++, count[start.Station]);
    DrawStartMarker(at, start, canvas, out);
  }
  CloseElement(out, "g");
}

std::vector<RouteStart> DrawRouteLines(const std::vector<RouteToDraw>& routes,
                                       std::string_view idPrefix, const MapCanvas& canvas,
                                       std::string& out) {
  std::vector<RouteStart> starts;
  if (routes.empty()) return starts;
  const std::string prefix(idPrefix);
  Group(prefix + "-trasy")
      .Set("fill", "none")
      .Set("stroke-width", kRouteWidth)
      .Set("stroke-opacity", "0.75")
      .Set("stroke-linecap", "round")
      .Open(out);
  const SvgElement title("title");
  // Lanes spread evenly about the true line: three routes get -4, 0 and 4, two get -2 and 2. A
  // participant keeps the same offset on each leg, even where nobody shares it.
  const double middle = (static_cast<double>(routes.size()) - 1) / 2;
  for (std::size_t p = 0; p < routes.size(); ++p) {
    Group(prefix + "-trasa-" + std::to_string(p + 1)).Open(out);
    title.Write(out, XmlText::FromUtf8(routes[p].Name));
    const double offset = (static_cast<double>(p) - middle) * kRouteSpacing;
    // A route with no drawn leg gets no marker but still uses up its number, so numbers follow the
    // order of `routes`.
    if (const std::optional<std::uint16_t> station = DrawLegs(routes[p], offset, canvas, out))
      starts.push_back({*station, p + 1, &routes[p].Name});
    CloseElement(out, "g");
  }
  CloseElement(out, "g");
  return starts;
}

}  // namespace rally::drawing
