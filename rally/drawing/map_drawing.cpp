/*
 * Turns a station table into the finished map picture and its legend. MapLayout does the work that
 * does not depend on the drawing options: collecting links, choosing the scale, placing stations
 * and finding faults. DrawMap then runs the layers over one shared canvas, all appending to one
 * string, and passes that string with the final extent to the composition. The order of the layer
 * calls sets both what covers what and what the labels can avoid.
 */
#include "rally/drawing/map_drawing.h"

#include <algorithm>
#include <tuple>

#include "rally/drawing/fault_marks.h"
#include "rally/drawing/label_layer.h"
#include "rally/drawing/line_faults.h"
#include "rally/drawing/map_canvas.h"
#include "rally/drawing/network_layer.h"
#include "rally/drawing/picture_composition.h"
#include "rally/drawing/placement.h"
#include "rally/drawing/route_layer.h"
#include "rally/drawing/unmet_links.h"

namespace rally::drawing {

namespace {

constexpr double kMedianLinkPx = 100;  // the median link is drawn this long
constexpr double kMaxPxPerKm = 100;
constexpr double kPartGapPx = 150;

double PxPerKm(const std::vector<MapLink>& links) {
  std::vector<std::uint8_t> km;
  for (const MapLink& link : links)
    if (link.DistanceKm != 0) km.push_back(link.DistanceKm);
  // Without distances there is no median; 1 keeps the scale usable as a divisor in MapLayout.
  if (km.empty()) return 1;
  // Only the middle element needs its sorted place. Distances 4, 10 and 50 give the median 10 and
  // so 10 px per km; an even count takes the upper of the two middle ones.
  std::nth_element(km.begin(), km.begin() + static_cast<long>(km.size() / 2), km.end());
  return std::min(kMaxPxPerKm, kMedianLinkPx / km[km.size() / 2]);
}

// The prefix as an XML name of the promised form: other characters become
// "_", and one that does not begin with a letter gets an "m" before it.
std::string IdPrefix(std::string_view wanted) {
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  std::string prefix;
  for (const char c : wanted)
    prefix += letter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' ? c : '_';
  // "2nd map" becomes "2nd_map" and then "m2nd_map"; an empty prefix becomes "m".
  return !prefix.empty() && letter(prefix[0]) ? prefix : "m" + prefix;
}

// The faults of the links and those the placement adds, by the pair's numbers.
std::vector<MapFault> AllFaults(const StationTable& table, const LinkPairs& pairs,
                                const MapPlacement& placement) {
  std::vector<MapFault> faults = FindLinkFaults(table, pairs);
  // The search is given the link faults already found, so it runs before the two lists are joined.
  const std::vector<MapFault> unmet = FindUnmetLinks(pairs, placement, faults);
  faults.insert(faults.end(), unmet.begin(), unmet.end());
  // Stability keeps a pair's link faults ahead of its unmet ones.
  std::stable_sort(faults.begin(), faults.end(), [](const MapFault& a, const MapFault& b) {
    return std::tie(a.First, a.Second) < std::tie(b.First, b.Second);
  });
  return faults;
}

LegendContent Legend(const std::vector<MapFault>& faults, const std::vector<RouteToDraw>& routes,
                     const DrawOptions& options, double pxPerKm) {
  LegendContent legend;
  legend.Title = options.Title;
  legend.PxPerKm = pxPerKm;
  for (const MapFault& fault : faults) legend.FaultKinds.insert(fault.Kind);
  legend.Routes = !routes.empty();
  for (const RouteToDraw& route : routes) legend.Participants.push_back(route.Name);
  return legend;
}

}  // namespace

// Members are initialised in the order the class declares them, and later ones here read earlier
// ones, so that order must not change: the placement needs the links and the scale, and the faults
// need the pairs and the placement.
MapLayout::MapLayout(const StationTable& table)
    : Links(CollectLinks(table)),
      Pairs(Links),
      PxPerKm(drawing::PxPerKm(Links)),
      Placement(PlaceMap(table, Links, kPartGapPx / PxPerKm)),
      Faults(AllFaults(table, Pairs, Placement)) {}

MapDrawing DrawMap(const StationTable& table, const std::vector<RouteToDraw>& routes,
                   const DrawOptions& options) {
  return DrawMap(table, MapLayout(table), routes, options);
}

// The layers in the order they lie on one another; each label keeps off
// what was drawn before it.
MapDrawing DrawMap(const StationTable& table, const MapLayout& layout,
                   const std::vector<RouteToDraw>& routes, const DrawOptions& options) {
  const std::string prefix = IdPrefix(options.IdPrefix);
  const LinkPairs& pairs = layout.Pairs;
  const double pxPerKm = layout.PxPerKm;
  MapDrawing drawing;
  // The caller gets all faults even when the options turn the marks off.
  drawing.Faults = layout.Faults;
  const std::vector<MapFault> none;
  // With marking off, the lines and the legend see an empty list. The reference points at one of
  // two locals, so both must live as long as it does.
  const std::vector<MapFault>& marked = options.MarkFaults ? drawing.Faults : none;
  const LineFaults lineFaults(marked);

  MapCanvas canvas(layout.Placement, pairs, pxPerKm);
  std::string map;
  map.reserve(table.StationCount * 400 + 4096);
  DrawLinkLines(pairs, lineFaults, prefix, canvas, map);
  // The marks claim their space in the grids here, before DrawLabels chooses spots.
  if (options.MarkFaults) DrawFaultMarks(pairs, lineFaults, marked, prefix, canvas, map);
  // The starts are kept until the dots are drawn, so that their markers lie on top.
  const std::vector<RouteStart> starts = DrawRouteLines(routes, prefix, canvas, map);
  DrawStationDots(table, prefix, canvas, map);
  DrawStartMarkers(starts, prefix, canvas, map);
  DrawLabels(table, pairs, prefix, canvas, map);

  const LegendContent legend = Legend(marked, routes, options, pxPerKm);
  // The extent is read only after the last layer, since the labels still widen it. An empty canvas
  // passes no extent rather than a box of zero size.
  const std::optional<Rect> bounds =
      canvas.Empty() ? std::nullopt : std::optional<Rect>(canvas.Bounds());
  ComposedPicture picture =
      ComposePicture({prefix, map, bounds, legend, table, layout.Placement.Unplaced}, options);
  drawing.Svg = std::move(picture.Svg);
  drawing.LegendSvg = std::move(picture.LegendSvg);
  return drawing;
}

}  // namespace rally::drawing
