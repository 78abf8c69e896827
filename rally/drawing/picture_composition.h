// The whole picture: the map at the top left, the legend beside it (or in a
// picture of its own), and the stations without links below both.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rally/drawing/label_grid.h"
#include "rally/drawing/map_drawing.h"
#include "rally/drawing/svg_legend.h"

namespace rally::drawing {

struct PictureParts {
  std::string_view IdPrefix;
  const std::string& Map;         // markup in the map's own pixels
  std::optional<Rect> MapBounds;  // what it covers; none when nothing is drawn
  const LegendContent& Legend;
  const StationTable& Table;
  const std::vector<std::uint16_t>& Unplaced;
};

struct ComposedPicture {
  std::string Svg;
  std::string LegendSvg;  // with DrawOptions::LegendApart
};

ComposedPicture ComposePicture(const PictureParts& parts, const DrawOptions& options);

}  // namespace rally::drawing
