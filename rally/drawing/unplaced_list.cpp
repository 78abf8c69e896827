/*
 * Builds the SVG block that lists the unplaced stations by number and name under a heading. The
 * column count comes first, the rows follow from it, and the text positions and the block's size
 * are worked out from the rows.
 */
#include "rally/drawing/unplaced_list.h"

#include <algorithm>
#include <cmath>

#include "rally/drawing/label_layer.h"

namespace rally::drawing {

namespace {

constexpr double kColumn = 190, kLine = 15, kHeading = 12;

// A list of n lines in c columns is about as wide as tall at c = sqrt(n * 15 / 190). For 100
// stations across 400 that gives 2.8, so 3 columns, over the 2 that fit the width.
std::size_t ColumnCount(std::size_t count, double width) {
  const auto square =
      static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(count) * kLine / kColumn)));
  return std::max({std::size_t{1}, static_cast<std::size_t>(width / kColumn), square});
}

}  // namespace

SvgBlock UnplacedList(const StationTable& table, const std::vector<std::uint16_t>& unplaced,
                      std::string_view idPrefix, Point corner, double width) {
  SvgBlock block;
  // Keeps rows at 1 or more, as the divisions below need.
  if (unplaced.empty()) return block;
  const std::size_t count = unplaced.size();
  const std::size_t columns = ColumnCount(count, width);
  const std::size_t rows = (count + columns - 1) / columns;
  std::string& out = block.Markup;
  Group(std::string(idPrefix) + "-bez-spoju")
      .Set("font-size", kNameSize)
      .Set("fill", "#000")
      .Open(out);
  Text({corner.X, corner.Y + kHeading})
      .Set("font-weight", "bold")
      .Write(out, XmlText::FromUtf8("Stanice bez spojů (nejsou v mapě):"));
  for (std::size_t k = 0; k < count; ++k) {
    const std::uint16_t station = unplaced[k];
    const double x = corner.X + static_cast<double>(k / rows) * kColumn;
    const double y = corner.Y + kHeading + kLine * static_cast<double>(k % rows + 1);
    XmlText line = XmlText::FromUtf8(std::to_string(station) + " ");
    line += XmlText::FromKamenicky(table.Records[station].Name());
    Text({x, y}).Write(out, line);
  }
  CloseElement(out, "g");
  // Rounding rows up can leave columns unused: 5 stations in 4 columns take 2 rows and fill only
  // 3.
  block.Width = static_cast<double>((count + rows - 1) / rows) * kColumn;
  block.Height = kHeading + kLine * static_cast<double>(rows) + 6;
  return block;
}

}  // namespace rally::drawing
