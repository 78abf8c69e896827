#include "rally/drawing/map_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "common/kamenicky.h"
#include "common/xml_text.h"
#include "rally/drawing/label_grid.h"
#include "rally/drawing/placement.h"
#include "rally/drawing/svg_legend.h"
#include "rally/drawing/svg_text.h"
#include "rally/drawing/unmet_links.h"
#include "rally/map_checks/link_pairs.h"

namespace rally::mapdraw {

namespace {

constexpr double kMedianLinkPx = 100;  // the median link is drawn this long
constexpr double kMaxPxPerKm = 100;
constexpr double kLineSampleStep = 10;  // names keep off the lines, sampled this often
constexpr double kPartGapPx = 150;
constexpr double kMargin = 20;
constexpr double kLegendGap = 40;
constexpr double kDotRadius = 3;
constexpr double kNameSize = 11;
constexpr double kKmSize = 9;
constexpr double kGridCell = 32;
constexpr double kRouteWidth = 4;
constexpr double kRouteSpacing = 4;  // between participants on one leg
constexpr double kStubPx = 16;       // a slot's own direction, at a fault

double PxPerKm(const std::vector<MapLink>& links) {
  std::vector<std::uint8_t> km;
  for (const MapLink& link : links)
    if (link.DistanceKm != 0) km.push_back(link.DistanceKm);
  if (km.empty()) return 1;
  std::nth_element(km.begin(), km.begin() + static_cast<long>(km.size() / 2), km.end());
  return std::min(kMaxPxPerKm, kMedianLinkPx / km[km.size() / 2]);
}

std::uint32_t PairKey(std::uint16_t a, std::uint16_t b) {
  return static_cast<std::uint32_t>(std::min(a, b)) << 16 | std::max(a, b);
}

// Which mark a pair's line gets when it has several faults.
int Priority(MapFaultKind kind) {
  switch (kind) {
    case MapFaultKind::DirectionsDisagree:
      return 4;
    case MapFaultKind::NotMutual:
      return 3;
    case MapFaultKind::TwoDistances:
      return 2;
    case MapFaultKind::Unmet:
      return 1;
    case MapFaultKind::MissingStation:
      return 0;
  }
  return 0;
}

// The km a pair's slots give, distinct, in slot order: "12" or "12/13".
std::string KmLabel(const LinkPair& pair) {
  std::vector<int> seen;
  std::string label;
  for (const MapLink& link : pair.Links) {
    if (link.DistanceKm == 0 || std::find(seen.begin(), seen.end(), link.DistanceKm) != seen.end())
      continue;
    seen.push_back(link.DistanceKm);
    if (!label.empty()) label += '/';
    label += std::to_string(link.DistanceKm);
  }
  return label;
}

// The prefix as an XML name of the promised form: other characters become
// "_", and one that does not begin with a letter gets an "m" before it.
std::string IdPrefix(std::string_view wanted) {
  std::string prefix;
  for (const char c : wanted) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    prefix += letter || (c >= '0' && c <= '9') || c == '-' || c == '_' ? c : '_';
  }
  const bool letterFirst = !prefix.empty() && ((prefix[0] >= 'a' && prefix[0] <= 'z') ||
                                               (prefix[0] >= 'A' && prefix[0] <= 'Z'));
  return letterFirst ? prefix : "m" + prefix;
}

struct Point {
  double X = 0, Y = 0;
};

class Drawer {
 public:
  Drawer(const StationTable& table, const std::vector<RouteToDraw>& routes,
         const DrawOptions& options)
      : table_(table),
        routes_(routes),
        options_(options),
        prefix_(IdPrefix(options.IdPrefix)),
        links_(CollectLinks(table)),
        pairs_(links_),
        pxPerKm_(PxPerKm(links_)),
        placement_(PlaceMap(table, links_, kPartGapPx / pxPerKm_)) {}

  MapDrawing Draw() {
    MapDrawing drawing;
    drawing.Faults = FindLinkFaults(table_, pairs_);
    const std::vector<MapFault> unmet = FindUnmetLinks(pairs_, placement_, drawing.Faults);
    drawing.Faults.insert(drawing.Faults.end(), unmet.begin(), unmet.end());
    std::stable_sort(drawing.Faults.begin(), drawing.Faults.end(),
                     [](const MapFault& a, const MapFault& b) {
                       return std::tie(a.First, a.Second) < std::tie(b.First, b.Second);
                     });
    for (const MapFault& fault : drawing.Faults) {
      std::uint32_t key = PairKey(fault.First, fault.Second);
      if (fault.Kind == MapFaultKind::MissingStation) continue;
      const auto found = pairFault_.find(key);
      if (found == pairFault_.end() || Priority(fault.Kind) > Priority(found->second))
        pairFault_[key] = fault.Kind;
    }

    PlacePoints();
    std::string map;
    map.reserve(table_.StationCount * 400 + 4096);
    DrawLinks(map);
    DrawFaultMarks(drawing.Faults, map);
    DrawRoutes(map);
    DrawStations(map);
    DrawLabels(map);

    LegendContent legend;
    legend.Title = options_.Title;
    legend.PxPerKm = pxPerKm_;
    for (const MapFault& fault : drawing.Faults) legend.FaultKinds.insert(fault.Kind);
    legend.Routes = !routes_.empty();
    for (const RouteToDraw& route : routes_) legend.Participants.push_back(route.Name);

    drawing.Svg = Compose(map, legend);
    return drawing;
  }

 private:
  // Picture pixels of each placed station, before the final shift.
  void PlacePoints() {
    const std::size_t n = table_.StationCount;
    points_.assign(n + 1, Point{});
    double minX = 1e300, maxY = -1e300;
    for (std::size_t i = 1; i <= n; ++i) {
      if (!placement_.Placed[i]) continue;
      minX = std::min(minX, placement_.Positions[i].X);
      maxY = std::max(maxY, placement_.Positions[i].Y);
    }
    for (std::size_t i = 1; i <= n; ++i) {
      if (!placement_.Placed[i]) continue;
      const Vec2 p = placement_.Positions[i];
      points_[i] = {(p.X - minX) * pxPerKm_, (maxY - p.Y) * pxPerKm_};
      Grow({points_[i].X - kDotRadius, points_[i].Y - kDotRadius, points_[i].X + kDotRadius,
            points_[i].Y + kDotRadius});
    }
    const Rect area = hasBounds_ ? bounds_ : Rect{};
    names_.emplace(area, kGridCell, 4 * n);
    kms_.emplace(area, kGridCell, 4 * n);
    for (std::size_t i = 1; i <= n; ++i) {
      if (!placement_.Placed[i]) continue;
      const Rect dot{points_[i].X - kDotRadius, points_[i].Y - kDotRadius,
                     points_[i].X + kDotRadius, points_[i].Y + kDotRadius};
      names_->Add(dot);
      kms_->Add(dot);
    }
    for (const LinkPair& pair : pairs_.Pairs()) {
      if (!Drawn(pair)) continue;
      const Point a = points_[pair.Low], b = points_[pair.High];
      const double length = std::hypot(b.X - a.X, b.Y - a.Y);
      const auto steps = static_cast<int>(length / kLineSampleStep);
      for (int k = 1; k < steps; ++k) {
        const double t = k / static_cast<double>(steps);
        const double x = a.X + (b.X - a.X) * t, y = a.Y + (b.Y - a.Y) * t;
        names_->Add({x - 1.5, y - 1.5, x + 1.5, y + 1.5});
      }
    }
  }

  void Grow(const Rect& box) {
    if (!hasBounds_) {
      bounds_ = box;
      hasBounds_ = true;
      return;
    }
    bounds_ = {std::min(bounds_.X0, box.X0), std::min(bounds_.Y0, box.Y0),
               std::max(bounds_.X1, box.X1), std::max(bounds_.Y1, box.Y1)};
  }

  bool Drawn(const LinkPair& pair) const {
    return placement_.Placed[pair.Low] && placement_.Placed[pair.High];
  }

  static std::string Ends(Point a, Point b) {
    return "x1=\"" + Num(a.X) + "\" y1=\"" + Num(a.Y) + "\" x2=\"" + Num(b.X) + "\" y2=\"" +
           Num(b.Y) + "\"";
  }

  void DrawLinks(std::string& out) {
    out += "<g id=\"" + prefix_ + "-spoje\" stroke=\"#8A8A8A\" stroke-width=\"1.5\">\n";
    for (const LinkPair& pair : pairs_.Pairs()) {
      if (!Drawn(pair) || pairFault_.count(PairKey(pair.Low, pair.High)) != 0) continue;
      out += "<line " + Ends(points_[pair.Low], points_[pair.High]) + "/>\n";
    }
    out += "</g>\n";
  }

  // Marks drawn before the labels that the labels should not hide.
  void KeepLabelsOff(Point a, Point b) {
    const Rect box{std::min(a.X, b.X) - 3, std::min(a.Y, b.Y) - 3, std::max(a.X, b.X) + 3,
                   std::max(a.Y, b.Y) + 3};
    names_->Add(box);
    kms_->Add(box);
  }

  // A short line from a station along one of its slots' directions.
  Point Stub(std::uint16_t station, Direction direction, double length) const {
    const Vec2 unit = DirectionUnit(direction);
    return {points_[station].X + length * unit.X, points_[station].Y - length * unit.Y};
  }

  void DrawFaultMarks(const std::vector<MapFault>& faults, std::string& out) {
    out += "<g id=\"" + prefix_ + "-chyby\" fill=\"none\">\n";
    for (const LinkPair& pair : pairs_.Pairs()) {
      const auto found = pairFault_.find(PairKey(pair.Low, pair.High));
      if (found == pairFault_.end() || !Drawn(pair)) continue;
      const Point a = points_[pair.Low], b = points_[pair.High];
      out += FaultLineMarkup(found->second, a.X, a.Y, b.X, b.Y);
      if (found->second == MapFaultKind::NotMutual) DrawOneWayArrow(pair, out);
      if (found->second == MapFaultKind::DirectionsDisagree) {
        // Each end shows the direction it gives.
        for (const MapLink& link : pair.Links) {
          const Point tip = Stub(link.From, link.Direction, kStubPx);
          KeepLabelsOff(points_[link.From], tip);
          out += "<line " + Ends(points_[link.From], tip) +
                 " stroke=\"#6A2FB0\" stroke-width=\"2.5\"/>\n";
          out += "<circle cx=\"" + Num(tip.X) + "\" cy=\"" + Num(tip.Y) +
                 "\" r=\"2.5\" fill=\"#6A2FB0\"/>\n";
        }
      }
    }
    for (const MapFault& fault : faults) {
      if (!placement_.Placed[fault.First]) continue;
      if (fault.Kind == MapFaultKind::MissingStation) {
        const Point tip = Stub(fault.First, fault.Link.Direction, kStubPx + 4);
        KeepLabelsOff(points_[fault.First], tip);
        out += FaultLineMarkup(fault.Kind, points_[fault.First].X, points_[fault.First].Y, tip.X,
                               tip.Y);
        Grow({tip.X - 5, tip.Y - 5, tip.X + 5, tip.Y + 5});
      } else if (fault.First == fault.Second) {
        // A station naming itself with two distances.
        out += "<circle cx=\"" + Num(points_[fault.First].X) + "\" cy=\"" +
               Num(points_[fault.First].Y) + "\" r=\"7\" stroke=\"#C000C0\" stroke-width=\"2\"/>\n";
      }
    }
    out += "</g>\n";
  }

  // An arrowhead at the named station's end of a one-sided link, away from
  // the km label in the middle.
  void DrawOneWayArrow(const LinkPair& pair, std::string& out) {
    for (const MapLink& link : pair.Links) {
      if (link.DistanceKm == 0) continue;
      const Point from = points_[link.From], to = points_[link.To];
      const double dx = to.X - from.X, dy = to.Y - from.Y;
      const double length = std::hypot(dx, dy);
      if (length < 1) return;
      const double ux = dx / length, uy = dy / length;
      const double along = length > 30 ? length - kDotRadius - 3 : length * 0.5 + 5;
      const Point tip{from.X + ux * along, from.Y + uy * along};
      KeepLabelsOff({tip.X - 9 * ux, tip.Y - 9 * uy}, tip);
      out += "<path d=\"M" + Num(tip.X) + " " + Num(tip.Y) + "L" + Num(tip.X - 9 * ux + 4 * uy) +
             " " + Num(tip.Y - 9 * uy - 4 * ux) + "L" + Num(tip.X - 9 * ux - 4 * uy) + " " +
             Num(tip.Y - 9 * uy + 4 * ux) + "z\" fill=\"#E07000\"/>\n";
      return;
    }
  }

  bool Placed(std::uint16_t station) const {
    return station >= 1 && station <= table_.StationCount && placement_.Placed[station];
  }

  void DrawRoutes(std::string& out) {
    if (routes_.empty()) return;
    out += "<g id=\"" + prefix_ + "-trasy\" fill=\"none\" stroke-width=\"" + Num(kRouteWidth) +
           "\" stroke-opacity=\"0.75\" stroke-linecap=\"round\">\n";
    const double middle = (static_cast<double>(routes_.size()) - 1) / 2;
    for (std::size_t p = 0; p < routes_.size(); ++p) {
      const RouteToDraw& route = routes_[p];
      const double offset = (static_cast<double>(p) - middle) * kRouteSpacing;
      out += "<g id=\"" + prefix_ + "-trasa-" + std::to_string(p + 1) + "\">\n<title>" +
             XmlFromUtf8(route.Name) + "</title>\n";
      bool started = false;
      Point start;
      for (const RideToDraw& ride : route.Rides) {
        for (std::size_t k = 0; k + 1 < ride.Stations.size(); ++k) {
          const std::uint16_t a = ride.Stations[k], b = ride.Stations[k + 1];
          if (!Placed(a) || !Placed(b)) continue;
          Point pa = points_[a], pb = points_[b];
          const double dx = pb.X - pa.X, dy = pb.Y - pa.Y, length = std::hypot(dx, dy);
          if (length > 0) {
            // Each participant on a side of the line of its own.
            const double nx = -dy / length * offset, ny = dx / length * offset;
            pa = {pa.X + nx, pa.Y + ny};
            pb = {pb.X + nx, pb.Y + ny};
          }
          if (!started) {
            start = pa;
            started = true;
          }
          out += "<line " + Ends(pa, pb) + " stroke=\"" +
                 scoring::ClassOf(ride.Class).DrawingColour + "\"/>\n";
        }
      }
      if (started) {
        // The start, numbered as in the legend.
        out +=
            "<circle cx=\"" + Num(start.X) + "\" cy=\"" + Num(start.Y) +
            "\" r=\"7\" fill=\"#FFF\" stroke=\"#000\" stroke-width=\"1\" stroke-opacity=\"1\"/>\n";
        out += "<text x=\"" + Num(start.X) + "\" y=\"" + Num(start.Y + 3.5) +
               "\" font-size=\"9\" text-anchor=\"middle\" fill=\"#000\" stroke=\"none\">" +
               std::to_string(p + 1) + "</text>\n";
        names_->Add({start.X - 7, start.Y - 7, start.X + 7, start.Y + 7});
        kms_->Add({start.X - 7, start.Y - 7, start.X + 7, start.Y + 7});
      }
      out += "</g>\n";
    }
    out += "</g>\n";
  }

  void DrawStations(std::string& out) {
    out += "<g id=\"" + prefix_ + "-stanice\" fill=\"#222\">\n";
    for (std::size_t i = 1; i <= table_.StationCount; ++i) {
      if (!placement_.Placed[i]) continue;
      out += "<circle cx=\"" + Num(points_[i].X) + "\" cy=\"" + Num(points_[i].Y) + "\" r=\"" +
             Num(kDotRadius) + "\"><title>" + std::to_string(i) + " " +
             XmlFromKamenicky(table_.Records[i].Name()) + "</title></circle>\n";
    }
    out += "</g>\n";
  }

  // Station names first, each at the first free spot around its point;
  // then the km of each link, along its line.
  void DrawLabels(std::string& out) {
    out += "<g id=\"" + prefix_ +
           "-nazvy\" stroke=\"#FFF\" stroke-width=\"3\" stroke-linejoin=\"round\" "
           "paint-order=\"stroke\">\n";
    out += "<g font-size=\"" + Num(kNameSize) + "\" fill=\"#000\">\n";
    for (std::size_t i = 1; i <= table_.StationCount; ++i) {
      if (!placement_.Placed[i]) continue;
      const std::string_view name = table_.Records[i].Name();
      if (name.empty()) continue;
      const Rect box =
          PlaceLabel(points_[i], TextWidth(KamenickyToUtf8(name), kNameSize), kNameSize);
      out += "<text x=\"" + Num(box.X0) + "\" y=\"" + Num(box.Y0 + 0.8 * kNameSize) + "\">" +
             XmlFromKamenicky(name) + "</text>\n";
    }
    out += "</g>\n<g font-size=\"" + Num(kKmSize) + "\" fill=\"#555\">\n";
    for (const LinkPair& pair : pairs_.Pairs()) {
      if (!Drawn(pair)) continue;
      const std::string label = KmLabel(pair);
      if (label.empty()) continue;
      const Rect box = PlaceKm(points_[pair.Low], points_[pair.High], TextWidth(label, kKmSize));
      out += "<text x=\"" + Num(box.X0) + "\" y=\"" + Num(box.Y0 + 0.8 * kKmSize) + "\">" + label +
             "</text>\n";
    }
    out += "</g>\n</g>\n";
  }

  Rect PlaceLabel(Point p, double w, double h) {
    const std::array<Rect, 8> candidates = {{
        {p.X + 5, p.Y - h / 2, p.X + 5 + w, p.Y + h / 2},  // east
        {p.X + 3, p.Y - 3 - h, p.X + 3 + w, p.Y - 3},      // north-east
        {p.X + 3, p.Y + 3, p.X + 3 + w, p.Y + 3 + h},      // south-east
        {p.X - 5 - w, p.Y - h / 2, p.X - 5, p.Y + h / 2},  // west
        {p.X - 3 - w, p.Y - 3 - h, p.X - 3, p.Y - 3},      // north-west
        {p.X - 3 - w, p.Y + 3, p.X - 3, p.Y + 3 + h},      // south-west
        {p.X - w / 2, p.Y - 5 - h, p.X + w / 2, p.Y - 5},  // north
        {p.X - w / 2, p.Y + 5, p.X + w / 2, p.Y + 5 + h},  // south
    }};
    const Rect box = candidates[names_->Place(candidates)];
    kms_->Add(box);
    Grow(box);
    return box;
  }

  // On the line if it can, else just beside it.
  Rect PlaceKm(Point a, Point b, double w) {
    constexpr std::array<double, 5> kAlong = {0.5, 0.38, 0.62, 0.26, 0.74};
    const double length = std::max(1.0, std::hypot(b.X - a.X, b.Y - a.Y));
    const double nx = -(b.Y - a.Y) / length, ny = (b.X - a.X) / length;
    const double side = (w + kKmSize) / 2;
    std::array<Rect, 3 * kAlong.size()> candidates;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
      const double t = kAlong[k % kAlong.size()];
      const double off = k < kAlong.size() ? 0 : k < 2 * kAlong.size() ? side : -side;
      const double x = a.X + (b.X - a.X) * t + nx * off, y = a.Y + (b.Y - a.Y) * t + ny * off;
      candidates[k] = {x - w / 2, y - kKmSize / 2, x + w / 2, y + kKmSize / 2};
    }
    const Rect box = candidates[kms_->Place(candidates)];
    Grow(box);
    return box;
  }

  // In columns across the picture, or more where a long list would
  // otherwise run far below it (the list then about as wide as tall).
  SvgBlock UnplacedList(double x, double y, double width) const {
    SvgBlock block;
    if (placement_.Unplaced.empty()) return block;
    constexpr double kColumn = 190, kLine = 15;
    const std::size_t count = placement_.Unplaced.size();
    const auto square = static_cast<std::size_t>(
        std::ceil(std::sqrt(static_cast<double>(count) * kLine / kColumn)));
    const std::size_t columns =
        std::max({std::size_t{1}, static_cast<std::size_t>(width / kColumn), square});
    const std::size_t rows = (count + columns - 1) / columns;
    std::string& out = block.Markup;
    out =
        "<g id=\"" + prefix_ + "-bez-spoju\" font-size=\"" + Num(kNameSize) + "\" fill=\"#000\">\n";
    out += "<text x=\"" + Num(x) + "\" y=\"" + Num(y + 12) +
           "\" font-weight=\"bold\">Stanice bez spojů (nejsou v mapě):</text>\n";
    for (std::size_t k = 0; k < count; ++k) {
      const std::uint16_t station = placement_.Unplaced[k];
      const double cx = x + static_cast<double>(k / rows) * kColumn;
      const double cy = y + 12 + kLine * static_cast<double>(k % rows + 1);
      out += "<text x=\"" + Num(cx) + "\" y=\"" + Num(cy) + "\">" + std::to_string(station) + " " +
             XmlFromKamenicky(table_.Records[station].Name()) + "</text>\n";
    }
    out += "</g>\n";
    block.Width = static_cast<double>((count + rows - 1) / rows) * kColumn;
    block.Height = 12 + kLine * static_cast<double>(rows) + 6;
    return block;
  }

  std::string Compose(const std::string& map, const LegendContent& legendContent) {
    if (!hasBounds_) bounds_ = {0, 0, 0, 0};
    const double mapWidth = bounds_.X1 - bounds_.X0, mapHeight = bounds_.Y1 - bounds_.Y0;
    const double legendX = kMargin + mapWidth + (hasBounds_ ? kLegendGap : 0);
    const SvgBlock legend = DrawLegend(legendContent, legendX, kMargin);
    const double listY = kMargin + std::max(mapHeight, legend.Height) + kMargin;
    const SvgBlock list = UnplacedList(kMargin, listY, legendX + legend.Width - kMargin);
    const double width = std::max(legendX + legend.Width, kMargin + list.Width) + kMargin;
    const double height = listY + list.Height + (list.Height > 0 ? kMargin : 0);

    std::string svg;
    svg.reserve(map.size() + legend.Markup.size() + list.Markup.size() + 1024);
    if (options_.Form == SvgForm::File) svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const std::string w = Num(std::ceil(width)), h = Num(std::ceil(height));
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"" + prefix_ + "\" width=\"" + w +
           "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
           "\" font-family=\"DejaVu Sans, Verdana, Arial, sans-serif\"";
    if (options_.Form == SvgForm::Inline) svg += " style=\"max-width:100%;height:auto\"";
    svg += ">\n<title>" +
           (options_.Title.empty() ? std::string("Mapa") : XmlFromUtf8(options_.Title)) +
           "</title>\n";
    svg += "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"#FFF\"/>\n";
    svg += "<g transform=\"translate(" + Num(kMargin - bounds_.X0) + " " +
           Num(kMargin - bounds_.Y0) + ")\">\n";
    svg += map;
    svg += "</g>\n";
    svg += legend.Markup;
    svg += list.Markup;
    svg += "</svg>\n";
    return svg;
  }

  const StationTable& table_;
  const std::vector<RouteToDraw>& routes_;
  const DrawOptions& options_;
  const std::string prefix_;
  const std::vector<MapLink> links_;
  const LinkPairs pairs_;
  const double pxPerKm_;
  const MapPlacement placement_;
  // Made once the stations' pixels are known.
  std::optional<LabelGrid> names_;  // dots, lines and names, for the names to keep off
  std::optional<LabelGrid> kms_;    // dots, names and km labels, for the km labels
  std::unordered_map<std::uint32_t, MapFaultKind> pairFault_;
  std::vector<Point> points_;
  Rect bounds_;
  bool hasBounds_ = false;
};

}  // namespace

MapDrawing DrawMap(const StationTable& table, const std::vector<RouteToDraw>& routes,
                   const DrawOptions& options) {
  return Drawer(table, routes, options).Draw();
}

}  // namespace rally::mapdraw
