/*
 * Appends the SVG of the map's faults to the output string, as one group: marks on the lines
 * between stations first, then marks at single stations. Line marks take the one kind LineFaults
 * holds for a pair, while station marks go through the raw fault list. Arrows and stubs also hand
 * their boxes to the canvas, so this has to run before the labels are placed.
 */
#include "rally/drawing/fault_marks.h"

#include <cmath>

#include "rally/drawing/fault_line_mark.h"
#include "rally/drawing/svg_path.h"

namespace rally::drawing {

namespace {

constexpr double kStubPx = 16;  // a slot's own direction, at a fault
constexpr char kDisagreeColour[] = "#6A2FB0";

// An arrowhead at the named station's end of a one-sided link, away from
// the km label in the middle.
void DrawOneWayArrow(const LinkPair& pair, MapCanvas& canvas, std::string& out) {
  // Links without a distance are skipped and the first one with a distance ends the function, so a
  // pair gets one arrow at most.
  for (const MapLink& link : pair.Links) {
    if (link.DistanceKm == 0) continue;
    const Point from = canvas.At(link.From), to = canvas.At(link.To);
    const double dx = to.X - from.X, dy = to.Y - from.Y;
    const double length = std::hypot(dx, dy);
    // Two stations on nearly the same pixel give no usable direction, and the division below needs
    // a length above zero.
    if (length < 1) return;
    const double ux = dx / length, uy = dy / length;
    // On a 100 px link the tip lies 94 px along, 3 px short of the target's dot; on a 20 px link
    // it lies at 15 px, just past the middle.
    const double along = length > 30 ? length - kDotRadius - 3 : length * 0.5 + 5;
    const Point tip{from.X + ux * along, from.Y + uy * along};
    const Point back{tip.X - 9 * ux, tip.Y - 9 * uy};
    canvas.KeepLabelsOff(BoxAround(back, tip, 3));
    Path(PathData()
             .MoveTo(tip)
             .LineTo({back.X + 4 * uy, back.Y - 4 * ux})
             .LineTo({back.X - 4 * uy, back.Y + 4 * ux})
             .Close())
        .Set("fill", "#E07000")
        .Write(out);
    return;
  }
}

// Each end shows the direction it gives.
void DrawDisagreeingEnds(const LinkPair& pair, MapCanvas& canvas, std::string& out) {
  for (const MapLink& link : pair.Links) {
    const Point from = canvas.At(link.From);
    const Point tip = canvas.Stub(link.From, link.Direction, kStubPx);
    canvas.KeepLabelsOff(BoxAround(from, tip, 3));
    Line(from, tip).Set("stroke", kDisagreeColour).Set("stroke-width", 2.5).Write(out);
    Circle(tip, 2.5).Set("fill", kDisagreeColour).Write(out);
  }
}

void DrawPairMarks(const LinkPairs& pairs, const LineFaults& lineFaults, MapCanvas& canvas,
                   std::string& out) {
  for (const LinkPair& pair : pairs.Pairs()) {
    const std::optional<MapFaultKind> kind = lineFaults.Of(pair);
    // The kind is tested before it is dereferenced, and Drawn makes sure both stations have a
    // pixel before At indexes them.
    if (!kind || !canvas.Drawn(pair)) continue;
    DrawFaultLine(out, *kind, canvas.At(pair.Low), canvas.At(pair.High));
    if (*kind == MapFaultKind::NotMutual) DrawOneWayArrow(pair, canvas, out);
    if (*kind == MapFaultKind::DirectionsDisagree) DrawDisagreeingEnds(pair, canvas, out);
  }
}

// Marks of one station: a slot naming a missing station, or the station
// naming itself with two distances.
void DrawStationMarks(const std::vector<MapFault>& faults, MapCanvas& canvas, std::string& out) {
  for (const MapFault& fault : faults) {
    if (!canvas.Placed(fault.First)) continue;
    const Point at = canvas.At(fault.First);
    if (fault.Kind == MapFaultKind::MissingStation) {
      const Point tip = canvas.Stub(fault.First, fault.Link.Direction, kStubPx + 4);
      canvas.KeepLabelsOff(BoxAround(at, tip, 3));
      DrawFaultLine(out, fault.Kind, at, tip);
      // No station stands at the tip, so it may lie outside the extent the dots gave the picture.
      canvas.Grow(BoxAround(tip, 5));
    } else if (fault.First == fault.Second) {
      Circle(at, 7).Set("stroke", "#C000C0").Set("stroke-width", 2).Write(out);
    }
  }
}

}  // namespace

void DrawFaultMarks(const LinkPairs& pairs, const LineFaults& lineFaults,
                    const std::vector<MapFault>& faults, std::string_view idPrefix,
                    MapCanvas& canvas, std::string& out) {
  // The rings inherit this fill and stay hollow; arrowheads and stub ends set a fill of their own.
  Group(std::string(idPrefix) + "-chyby").Set("fill", "none").Open(out);
  DrawPairMarks(pairs, lineFaults, canvas, out);
  DrawStationMarks(faults, canvas, out);
  CloseElement(out, "g");
}

}  // namespace rally::drawing
