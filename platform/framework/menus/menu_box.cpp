/*
 * Sizes, places and draws one dropped menu box, and maps a mouse position back to an item. The
 * constructor fixes the bounds from the items once, and Draw and ItemAt both rely on the resulting
 * layout: item i sits on row i + 1, inside the frame.
 */
#include "platform/framework/menus/menu_box.h"

#include <algorithm>
#include <array>

#include "platform/framework/controls/hot_key.h"
#include "platform/framework/menus/menu_palette.h"
#include "platform/framework/screen_buffer.h"

namespace rally::ui {

namespace {

using namespace menu_colours;

// Single-line frame (Kamenický/PC box drawing bytes).
constexpr char kHorizontal = static_cast<char>(0xC4);
constexpr char kVertical = static_cast<char>(0xB3);
constexpr char kTopLeft = static_cast<char>(0xDA);
constexpr char kTopRight = static_cast<char>(0xBF);
constexpr char kBottomLeft = static_cast<char>(0xC0);
constexpr char kBottomRight = static_cast<char>(0xD9);

int KeyTextLength(const TMenuItem& item) {
  return static_cast<int>(item.KeyText.size());
}

// Only the column is adjusted: on an 80-column screen a box 26 wide asked for at column 60 starts
// at 54. The outer max keeps a box wider than the screen at column 0.
TRect BoxBounds(TPoint where, const std::vector<TMenuItem>& items) {
  const TPoint size = MenuBoxSize(items);
  const int x = std::max(0, std::min(where.X, kScreenWidth - size.X));
  return {{x, where.Y}, TPoint{x, where.Y} + size};
}

}  // namespace

TPoint MenuBoxSize(const std::vector<TMenuItem>& items) {
  int inner = 0;
  for (const TMenuItem& item : items) {
    const int key = KeyTextLength(item);
    // The two blanks count only when there is a key text: an 18-column name with "F9" needs 18 + 2
    // + 2 = 22, which makes the box 26 wide.
    inner = std::max(inner, DisplayLength(item.Name) + (key > 0 ? key + 2 : 0));
  }
  return {inner + 4, static_cast<int>(items.size()) + 2};
}

// Items refers to the caller's vector, which must outlive the box and keep its size, since the
// bounds are not computed again.
TMenuBox::TMenuBox(TPoint where, const std::vector<TMenuItem>& items)
    : TView(BoxBounds(where, items)), Items(items) {
  State |= sfShadow;
}

TPalette TMenuBox::GetPalette() const {
  return kMenuPalette;
}

void TMenuBox::Draw() {
  const std::uint8_t normal = GetColor(kNormal);
  const int width = Size.X;
  TDrawBuffer edge;
  edge.MoveChar(0, kHorizontal, normal, width);
  edge.PutChar(0, kTopLeft);
  edge.PutChar(width - 1, kTopRight);
  WriteLine(0, 0, width, 1, edge);
  for (int i = 0; i < static_cast<int>(Items.size()); ++i) {
    const TMenuItem& item = Items[static_cast<std::size_t>(i)];
    const bool selected = i == Selected;
    const std::uint8_t text = GetColor(selected ? kSelected : kNormal);
    TDrawBuffer line;
    line.MoveChar(0, ' ', text, width);
    // The borders are repainted in the normal colour after the fill, so the selection bar stays
    // between them.
    line.MoveChar(0, kVertical, normal, 1);
    line.MoveChar(width - 1, kVertical, normal, 1);
    line.MoveCStr(2, item.Name, text, GetColor(selected ? kSelectedHot : kHot));
    line.MoveStr(width - 2 - KeyTextLength(item), item.KeyText, text);
    WriteLine(0, i + 1, width, 1, line);
  }
  // The buffer still holds the top edge, so only the corners have to change.
  edge.PutChar(0, kBottomLeft);
  edge.PutChar(width - 1, kBottomRight);
  WriteLine(0, Size.Y - 1, width, 1, edge);
}

int TMenuBox::ItemAt(TPoint where) const {
  const TPoint local = MakeLocal(where);
  if (local.X < 1 || local.X >= Size.X - 1) return -1;
  if (local.Y < 1 || local.Y > static_cast<int>(Items.size())) return -1;
  return local.Y - 1;
}

}  // namespace rally::ui
