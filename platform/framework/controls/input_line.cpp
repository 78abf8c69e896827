/*
 * The field joins a view to the LineEditor model: HandleEvent turns keys and mouse positions into
 * model calls, then AfterEdit scrolls, sets the cursor shape and redraws. Draw, MouseColumn and
 * ScrollToCursor must agree on one layout, in which byte FirstPos stands in column 1 and the outer
 * columns are kept for the marks.
 */
#include "platform/framework/controls/input_line.h"

#include <algorithm>
#include <array>

namespace rally::ui {

namespace {

constexpr std::uint8_t kNormal = 1;
constexpr std::uint8_t kSelected = 2;
constexpr std::uint8_t kArrows = 3;
constexpr std::array<std::uint8_t, 3> kInputLinePalette = {wcInputNormal, wcInputSelected,
                                                           wcInputArrows};

// Scroll marks (Kamenický/PC glyphs ◄ and ►).
constexpr char kLeftMark = 0x11;
constexpr char kRightMark = 0x10;

}  // namespace

TInputLine::TInputLine(const TRect& bounds, int maxLen) : TView(bounds), LineEditor(maxLen) {
  State |= sfCursorVis;
  Options |= ofSelectable | ofFirstClick;
}

TPalette TInputLine::GetPalette() const {
  return kInputLinePalette;
}

void TInputLine::Draw() {
  // Data and the positions are public and may have changed since the last edit; a FirstPos beyond
  // the text would make substr throw.
  Clamp();
  const std::uint8_t normal = GetColor(kNormal);
  const int inner = std::max(0, Size.X - 2);
  const int length = static_cast<int>(Data.size());
  TDrawBuffer line;
  line.MoveChar(0, ' ', normal, Size.X);
  // With Size.X 10, inner is 8. Twelve bytes scrolled to FirstPos 3 leave 9, so 8 are shown and
  // the right mark appears; at FirstPos 4 it goes.
  const int shown = std::clamp(length - FirstPos, 0, inner);
  line.MoveStr(1,
               std::string_view(Data).substr(static_cast<std::size_t>(FirstPos),
                                             static_cast<std::size_t>(shown)),
               normal);
  if (GetState(sfFocused) && HasSelection()) {
    // The selection may reach beyond both edges, so it is clipped to the visible part before
    // colouring.
    const int from = std::max(SelStart - FirstPos, 0);
    const int to = std::min(SelEnd - FirstPos, inner);
    for (int i = from; i < to; ++i) line.PutAttribute(i + 1, GetColor(kSelected));
  }
  if (FirstPos > 0) line.MoveChar(0, kLeftMark, GetColor(kArrows), 1);
  if (length - FirstPos > inner) line.MoveChar(Size.X - 1, kRightMark, GetColor(kArrows), 1);
  WriteLine(0, 0, Size.X, Size.Y, line);
  SetCursor(CurPos - FirstPos + 1, 0);
}

void TInputLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (!GetState(sfSelected)) return;
  switch (event.What) {
    case evKeyDown:
      if (HandleKey(event.KeyDown.KeyCode, event.KeyDown.ShiftState)) {
        AfterEdit();
        ClearEvent(event);
      }
      break;
    case evMouseDown: {
      const int pos = MouseColumn(event);
      if (event.Mouse.DoubleClick) {
        SelectRange(0, static_cast<int>(Data.size()));
        // Ending the drag keeps a small mouse movement after the double click from shrinking the
        // selection.
        DragAnchor = -1;
      } else if ((event.Mouse.ShiftState & kbShift) != 0) {
        MoveCursorTo(pos, true);
        // The drag goes on from the end opposite the cursor. With the cursor at 2, a Shift click
        // at 6 selects 2..6 and anchors at 2.
        DragAnchor = CurPos == SelStart ? SelEnd : SelStart;
      } else {
        MoveCursorTo(pos, false);
        DragAnchor = pos;
      }
      AfterEdit();
      ClearEvent(event);
      break;
    }
    case evMouseMove:
    case evMouseAuto:
      // Moves count only after a press in this field; -1 means no drag.
      if (DragAnchor >= 0) {
        SelectRange(DragAnchor, MouseColumn(event));
        AfterEdit();
        ClearEvent(event);
      }
      break;
    case evMouseUp:
      if (DragAnchor >= 0) {
        DragAnchor = -1;
        ClearEvent(event);
      }
      break;
    default:
      break;
  }
}

// The text position under the mouse; left of the text, or on a scroll mark,
// it is one beyond the visible part, so a drag there scrolls.
int TInputLine::MouseColumn(const TEvent& event) const {
  const int x = MakeLocal(event.Mouse.Where).X;
  const int length = static_cast<int>(Data.size());
  // At FirstPos 5 this gives 4, and AfterEdit then scrolls there, so repeated events walk left one
  // byte at a time.
  if (x < 1) return std::max(FirstPos - 1, 0);
  return std::clamp(FirstPos + x - 1, 0, length);
}

void TInputLine::AfterEdit() {
  ScrollToCursor(Size.X);
  // This passes through the SetState below, which leaves the selection alone because sfFocused is
  // not in the mask.
  SetState(sfCursorIns, OverwriteMode);
  DrawView();
}

void TInputLine::SetState(std::uint16_t state, bool enable) {
  TView::SetState(state, enable);
  // Losing the focus drops the selection and also returns cursor and scroll to the start.
  if ((state & sfFocused) != 0) SelectAll(enable);
}

void TInputLine::SelectAll(bool enable) {
  LineEditor::SelectAll(enable);
  // The model has just set FirstPos to 0, so a long text must be scrolled again to show the cursor
  // at its end.
  ScrollToCursor(Size.X);
  DrawView();
}

void TInputLine::SetData(std::string_view data) {
  SetText(data);
  ScrollToCursor(Size.X);
  DrawView();
}

}  // namespace rally::ui
