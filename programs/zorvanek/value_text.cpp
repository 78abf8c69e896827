/*
 * Keeps a text and paints it as one row: SetText stores it and asks for the redraw that leads to
 * Draw.
 */
#include "programs/zorvanek/value_text.h"

#include <algorithm>

namespace rally::editor {

TValueText::TValueText(std::uint8_t x, std::uint8_t y, std::uint8_t width)
    : TView(ui::TRect(x, y, x + width, y + 1)) {}

void TValueText::Draw() {
  const std::uint8_t colour = GetColor(1);
  ui::TDrawBuffer buffer;
  // The blanks come first and cover what a longer text left behind.
  buffer.MoveChar(0, ' ', colour, Size.X);
  buffer.MoveStr(0, std::string_view(Text).substr(0, static_cast<std::size_t>(Size.X)), colour);
  WriteLine(0, 0, Size.X, 1, buffer);
}

void TValueText::SetText(std::string_view text) {
  Text = std::string(text.substr(0, std::min(text.size(), kMaxText)));
  DrawView();
}

}  // namespace rally::editor
