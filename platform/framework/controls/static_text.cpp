/*
 * Draw lays the text out afresh for the current width each time, so a changed Text or size needs
 * only a redraw.
 */
#include "platform/framework/controls/static_text.h"

#include <array>

#include "platform/framework/controls/text_layout.h"

namespace rally::ui {

namespace {
constexpr std::array<std::uint8_t, 1> kStaticTextPalette = {wcStaticText};
}  // namespace

TStaticText::TStaticText(const TRect& bounds, std::string_view text) : TView(bounds), Text(text) {}

void TStaticText::Draw() {
  const std::uint8_t colour = GetColor(1);
  const std::vector<TextRow> rows = LayoutText(Text, Size.X);
  // Every row of the view is written, blank below the text, so nothing of a longer earlier text
  // remains; rows beyond the height are dropped.
  for (int y = 0; y < Size.Y; ++y) {
    TDrawBuffer line;
    line.MoveChar(0, ' ', colour, Size.X);
    if (y < static_cast<int>(rows.size())) {
      const TextRow& row = rows[static_cast<std::size_t>(y)];
      line.MoveStr(row.Column, row.Text, colour);
    }
    WriteLine(0, y, Size.X, 1, line);
  }
}

TPalette TStaticText::GetPalette() const {
  return kStaticTextPalette;
}

void TStaticText::SetText(std::string_view text) {
  Text = text;
  DrawView();
}

}  // namespace rally::ui
