/*
 * Puts finished blocks of markup together into one SVG. Sizes flow one way: the map's width sets
 * where the legend starts, the taller of the two sets the top of the list, and all three set the
 * picture's size. The root element states that size, so the blocks are laid out before it is
 * opened.
 */
#include "rally/drawing/picture_composition.h"

#include <algorithm>
#include <cmath>

#include "rally/drawing/svg_number.h"
#include "rally/drawing/unplaced_list.h"

namespace rally::drawing {

namespace {

constexpr double kMargin = 20;
constexpr double kLegendGap = 40;

// Leaves the root element open for the caller to close. Sizes are rounded up so that no edge is
// cut off, and the white rectangle comes first to lie behind everything.
void OpenSvg(const DrawOptions& options, std::string_view id, std::string_view title, double width,
             double height, std::string& svg) {
  if (options.Form == SvgForm::File) svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  const std::string w = Num(std::ceil(width)), h = Num(std::ceil(height));
  SvgElement root("svg");
  root.Set("xmlns", "http://www.w3.org/2000/svg")
      .Set("id", id)
      .Set("width", w)
      .Set("height", h)
      .Set("viewBox", "0 0 " + w + " " + h)
      .Set("font-family", "DejaVu Sans, Verdana, Arial, sans-serif");
  if (options.Form == SvgForm::Inline) root.Set("style", "max-width:100%;height:auto");
  root.Open(svg);
  SvgElement("title").Write(svg, XmlText::FromUtf8(title));
  SvgElement("rect").Set("width", w).Set("height", h).Set("fill", "#FFF").Write(svg);
}

std::string LegendPicture(const PictureParts& parts, const DrawOptions& options) {
  const SvgBlock legend = DrawLegend(parts.Legend, {kMargin, kMargin});
  std::string svg;
  OpenSvg(options, std::string(parts.IdPrefix) + "-legenda", "Legenda", legend.Width + 2 * kMargin,
          legend.Height + 2 * kMargin, svg);
  svg += legend.Markup;
  CloseElement(svg, "svg");
  return svg;
}

}  // namespace

ComposedPicture ComposePicture(const PictureParts& parts, const DrawOptions& options) {
  const Rect map = parts.MapBounds.value_or(Rect{});
  const double mapWidth = map.X1 - map.X0, mapHeight = map.Y1 - map.Y0;
  ComposedPicture picture;
  double legendX = kMargin + mapWidth;
  SvgBlock legend;  // beside the map, unless apart
  if (options.LegendApart) {
    picture.LegendSvg = LegendPicture(parts, options);
  } else {
    legendX += parts.MapBounds ? kLegendGap : 0;
    legend = DrawLegend(parts.Legend, {legendX, kMargin});
  }
  // A map 400 high beside a legend of 250 puts the list at 20 + 400 + 20 = 440.
  const double listY = kMargin + std::max(mapHeight, legend.Height) + kMargin;
  const SvgBlock list = UnplacedList(parts.Table, parts.Unplaced, parts.IdPrefix, {kMargin, listY},
                                     legendX + legend.Width - kMargin);
  const double width = std::max(legendX + legend.Width, kMargin + list.Width) + kMargin;
  // Without a list, listY already includes the bottom margin.
  const double height = listY + list.Height + (list.Height > 0 ? kMargin : 0);

  std::string& svg = picture.Svg;
  svg.reserve(parts.Map.size() + legend.Markup.size() + list.Markup.size() + 1024);
  OpenSvg(options, parts.IdPrefix, options.Title.empty() ? "Mapa" : options.Title, width, height,
          svg);
  // Only the map needs moving, as the other blocks were drawn at their final places. Bounds
  // starting at X0 = -30 shift it by 50, so its left edge lands on the margin at 20.
  SvgElement("g")
      .Set("transform", "translate(" + Num(kMargin - map.X0) + " " + Num(kMargin - map.Y0) + ")")
      .Open(svg);
  svg += parts.Map;
  CloseElement(svg, "g");
  svg += legend.Markup;
  svg += list.Markup;
  CloseElement(svg, "svg");
  return picture;
}

}  // namespace rally::drawing
