/*
 * Appends the SVG shapes for one kind of map fault to the caller's string, telling the kinds apart
 * by colour, width and dashes. Some kinds take two shapes, and the order of writing matters, since
 * SVG paints later ones on top.
 */
#include "rally/drawing/fault_line_mark.h"

#include "rally/drawing/svg_path.h"

namespace rally::drawing {

void DrawFaultLine(std::string& out, MapFaultKind kind, Point from, Point to) {
  switch (kind) {
    case MapFaultKind::NotMutual:
      Line(from, to)
          .Set("stroke", "#E07000")
          .Set("stroke-width", 2)
          .Set("stroke-dasharray", "6 3")
          .Write(out);
      return;
    case MapFaultKind::TwoDistances:
      Line(from, to).Set("stroke", "#C000C0").Set("stroke-width", 2).Write(out);
      return;
    case MapFaultKind::DirectionsDisagree:
      Line(from, to)
          .Set("stroke", "#6A2FB0")
          .Set("stroke-width", 2)
          .Set("stroke-dasharray", "2 3")
          .Write(out);
      return;
    case MapFaultKind::Unmet:
      // A highlight under the plain link: no route colour is near it.
      Line(from, to)
          .Set("stroke", "#FFA0A0")
          .Set("stroke-width", 8)
          .Set("stroke-linecap", "round")
          .Write(out);
      // Written second, so the thin line lies over the wide highlight.
      Line(from, to).Set("stroke", "#8A8A8A").Set("stroke-width", 1.5).Write(out);
      return;
    case MapFaultKind::MissingStation:
      // A cross at the end that leads nowhere.
      Line(from, to).Set("stroke", "#E00000").Set("stroke-width", 2).Write(out);
      // With `to` at (10, 20) the strokes run from (6, 16) to (14, 24) and from (14, 16) to (6,
      // 24), crossing at the point itself.
      Path(PathData().MoveTo({to.X - 4, to.Y - 4}).Line(8, 8).Move(0, -8).Line(-8, 8))
          .Set("stroke", "#E00000")
          .Set("stroke-width", 2)
          .Write(out);
      return;
  }
}

}  // namespace rally::drawing
