/*
 * Appends two SVG groups to the caller's string, link lines and station dots, with the canvas
 * deciding both what is shown and where.
 */
#include "rally/drawing/network_layer.h"

namespace rally::drawing {

void DrawLinkLines(const LinkPairs& pairs, const LineFaults& lineFaults, std::string_view idPrefix,
                   const MapCanvas& canvas, std::string& out) {
  Group(std::string(idPrefix) + "-spoje")
      .Set("stroke", "#8A8A8A")
      .Set("stroke-width", 1.5)
      .Open(out);
  for (const LinkPair& pair : pairs.Pairs()) {
    if (!canvas.Drawn(pair) || lineFaults.Of(pair)) continue;
    Line(canvas.At(pair.Low), canvas.At(pair.High)).Write(out);
  }
  CloseElement(out, "g");
}

void DrawStationDots(const StationTable& table, std::string_view idPrefix, const MapCanvas& canvas,
                     std::string& out) {
  Group(std::string(idPrefix) + "-stanice").Set("fill", "#222").Open(out);
  const SvgElement title("title");
  // The counter is wider than a station number, since a 16-bit one would wrap at 65535.
  for (std::size_t i = 1; i <= table.StationCount; ++i) {
    const auto station = static_cast<std::uint16_t>(i);
    if (!canvas.Placed(station)) continue;
    // The number is ASCII, but the record's name is in the Kamenicky encoding, so each is
    // converted its own way before joining.
    XmlText name = XmlText::FromUtf8(std::to_string(i) + " ");
    name += XmlText::FromKamenicky(table.Records[i].Name());
    Circle(canvas.At(station), kDotRadius).Write(out, title.Nested(name));
  }
  CloseElement(out, "g");
}

}  // namespace rally::drawing
