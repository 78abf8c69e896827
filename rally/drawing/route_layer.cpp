#include "rally/drawing/route_layer.h"

#include <cmath>
#include <optional>

namespace rally::mapdraw {

namespace {

constexpr double kRouteWidth = 4;
constexpr double kRouteSpacing = 4;  // between participants on one leg
constexpr double kStartRadius = 7;

struct Leg {
  Point From, To;
};

// The leg moved sideways by `offset`, so that participants sharing it lie
// side by side.
Leg InLane(Point from, Point to, double offset) {
  const double dx = to.X - from.X, dy = to.Y - from.Y, length = std::hypot(dx, dy);
  if (length == 0) return {from, to};
  const double nx = -dy / length * offset, ny = dx / length * offset;
  return {{from.X + nx, from.Y + ny}, {to.X + nx, to.Y + ny}};
}

// The route's legs; gives where the first begins, if any is drawn.
std::optional<Point> DrawLegs(const RouteToDraw& route, double offset, const MapCanvas& canvas,
                              std::string& out) {
  std::optional<Point> start;
  for (const RideToDraw& ride : route.Rides) {
    const char* colour = scoring::ClassOf(ride.Class).DrawingColour;
    for (std::size_t k = 0; k + 1 < ride.Stations.size(); ++k) {
      const std::uint16_t a = ride.Stations[k], b = ride.Stations[k + 1];
      if (!canvas.Placed(a) || !canvas.Placed(b)) continue;
      const Leg leg = InLane(canvas.At(a), canvas.At(b), offset);
      if (!start) start = leg.From;
      Line(leg.From, leg.To).Set("stroke", colour).Write(out);
    }
  }
  return start;
}

// The start, numbered as in the legend.
void DrawStartMarker(Point at, std::size_t number, MapCanvas& canvas, std::string& out) {
  Circle(at, kStartRadius)
      .Set("fill", "#FFF")
      .Set("stroke", "#000")
      .Set("stroke-width", 1)
      .Set("stroke-opacity", 1)
      .Write(out);
  Text({at.X, at.Y + 3.5})
      .Set("font-size", 9)
      .Set("text-anchor", "middle")
      .Set("fill", "#000")
      .Set("stroke", "none")
      .Write(out, XmlText::FromUtf8(std::to_string(number)));
  canvas.KeepLabelsOff(BoxAround(at, kStartRadius));
}

}  // namespace

void DrawRoutes(const std::vector<RouteToDraw>& routes, std::string_view idPrefix,
                MapCanvas& canvas, std::string& out) {
  if (routes.empty()) return;
  const std::string prefix(idPrefix);
  Group(prefix + "-trasy")
      .Set("fill", "none")
      .Set("stroke-width", kRouteWidth)
      .Set("stroke-opacity", "0.75")
      .Set("stroke-linecap", "round")
      .Open(out);
  const SvgElement title("title");
  const double middle = (static_cast<double>(routes.size()) - 1) / 2;
  for (std::size_t p = 0; p < routes.size(); ++p) {
    Group(prefix + "-trasa-" + std::to_string(p + 1)).Open(out);
    title.Write(out, XmlText::FromUtf8(routes[p].Name));
    const double offset = (static_cast<double>(p) - middle) * kRouteSpacing;
    if (const std::optional<Point> start = DrawLegs(routes[p], offset, canvas, out))
      DrawStartMarker(*start, p + 1, canvas, out);
    CloseElement(out, "g");
  }
  CloseElement(out, "g");
}

}  // namespace rally::mapdraw
