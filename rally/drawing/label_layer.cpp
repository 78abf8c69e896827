/*
 * Writes station names and then link distances as SVG text, each at a spot chosen through the
 * canvas's label grids. A chosen name box goes into both grids but a distance box only into its
 * own, so distances avoid names and not the reverse; names must therefore come first. Every chosen
 * box also widens the picture. Widths are estimates from the character count, so the boxes are
 * approximate.
 */
#include "rally/drawing/label_layer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/kamenicky.h"

namespace rally::drawing {

namespace {

// The km a pair's slots give, distinct, in slot order: "12" or "12/13".
std::string KmLabel(const LinkPair& pair) {
  std::vector<int> seen;
  std::string label;
  for (const MapLink& link : pair.Links) {
    // Slots giving 12, 0, 13 and 12 yield "12/13": zeros and repeats drop out.
    if (link.DistanceKm == 0 || std::find(seen.begin(), seen.end(), link.DistanceKm) != seen.end())
      continue;
    seen.push_back(link.DistanceKm);
    if (!label.empty()) label += '/';
    label += std::to_string(link.DistanceKm);
  }
  return label;
}

Rect PlaceName(Point p, double w, double h, MapCanvas& canvas) {
  // The order is the preference, since Place takes the first free spot and the earlier one on a
  // tie.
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
  const Rect box = candidates[canvas.Names().Place(candidates)];
  // Place has recorded the box among the names only; the distance labels look in the other grid.
  canvas.Kms().Add(box);
  canvas.Grow(box);
  return box;
}

// On the line if it can, else just beside it.
Rect PlaceKm(Point a, Point b, double w, MapCanvas& canvas) {
  // The middle comes first, then spots ever further out towards either end.
  constexpr std::array<double, 5> kAlong = {0.5, 0.38, 0.62, 0.26, 0.74};
  // The floor of 1 avoids dividing by zero when both stations share a pixel; the normal is then
  // zero and all candidates coincide.
  const double length = std::max(1.0, std::hypot(b.X - a.X, b.Y - a.Y));
  const double nx = -(b.Y - a.Y) / length, ny = (b.X - a.X) / length;
  // Half the width plus half the height clears the line at any slope. For "12" at size 9 the width
  // is 10.8, so the box's centre moves 9.9 px off the line.
  const double side = (w + kKmSize) / 2;
  std::array<Rect, 3 * kAlong.size()> candidates;
  for (std::size_t k = 0; k < candidates.size(); ++k) {
    const double t = kAlong[k % kAlong.size()];
    // Candidates 0 to 4 lie on the line, 5 to 9 on one side of it and 10 to 14 on the other, each
    // five running through the same fractions.
    const double off = k < kAlong.size() ? 0 : k < 2 * kAlong.size() ? side : -side;
    const double x = a.X + (b.X - a.X) * t + nx * off, y = a.Y + (b.Y - a.Y) * t + ny * off;
    candidates[k] = {x - w / 2, y - kKmSize / 2, x + w / 2, y + kKmSize / 2};
  }
  const Rect box = candidates[canvas.Kms().Place(candidates)];
  canvas.Grow(box);
  return box;
}

// The text's baseline, for a box of its height.
Point Baseline(const Rect& box, double size) {
  // With size 11 the baseline lies 8.8 px below the top, which leaves 2.2 px for descenders.
  return {box.X0, box.Y0 + 0.8 * size};
}

void DrawNames(const StationTable& table, MapCanvas& canvas, std::string& out) {
  SvgElement("g").Set("font-size", kNameSize).Set("fill", "#000").Open(out);
  for (std::size_t i = 1; i <= table.StationCount; ++i) {
    const auto station = static_cast<std::uint16_t>(i);
    const std::string_view name = table.Records[i].Name();
    if (!canvas.Placed(station) || name.empty()) continue;
    // TextWidth counts UTF-8 characters, so the name is converted before it is measured.
    const double width = TextWidth(KamenickyToUtf8(name), kNameSize);
    const Rect box = PlaceName(canvas.At(station), width, kNameSize, canvas);
    Text(Baseline(box, kNameSize)).Write(out, XmlText::FromKamenicky(name));
  }
  CloseElement(out, "g");
}

void DrawKms(const LinkPairs& pairs, MapCanvas& canvas, std::string& out) {
  SvgElement("g").Set("font-size", kKmSize).Set("fill", "#555").Open(out);
  for (const LinkPair& pair : pairs.Pairs()) {
    if (!canvas.Drawn(pair)) continue;
    const std::string label = KmLabel(pair);
    // A pair whose links all lack a distance has nothing to print.
    if (label.empty()) continue;
    const Rect box =
        PlaceKm(canvas.At(pair.Low), canvas.At(pair.High), TextWidth(label, kKmSize), canvas);
    Text(Baseline(box, kKmSize)).Write(out, XmlText::FromUtf8(label));
  }
  CloseElement(out, "g");
}

}  // namespace

void DrawLabels(const StationTable& table, const LinkPairs& pairs, std::string_view idPrefix,
                MapCanvas& canvas, std::string& out) {
  // A white halo under each label keeps it readable over the lines.
  Group(std::string(idPrefix) + "-nazvy")
      .Set("stroke", "#FFF")
      .Set("stroke-width", 3)
      .Set("stroke-linejoin", "round")
      .Set("paint-order", "stroke")
      .Open(out);
  DrawNames(table, canvas, out);
  DrawKms(pairs, canvas, out);
  CloseElement(out, "g");
}

}  // namespace rally::drawing
