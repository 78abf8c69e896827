/*
 * Draws a window's border and turns mouse presses on its top line into a close command or a move
 * of the window. A press there starts a drag by recording GrabOffset and setting sfDragging; later
 * mouse events go through Drag until the button is up. What is drawn and allowed depends on the
 * owning window, looked up afresh through Owner on each use.
 */
#include "platform/framework/frame.h"

#include <algorithm>

#include "platform/framework/window.h"

namespace rally::ui {
namespace {

struct TLines {
  char TopLeft, Horizontal, TopRight, Vertical, BottomLeft, BottomRight;
};
constexpr TLines kDouble{'\xC9', '\xCD', '\xBB', '\xBA', '\xC8', '\xBC'};
constexpr TLines kSingle{'\xDA', '\xC4', '\xBF', '\xB3', '\xC0', '\xD9'};
constexpr char kCloseMark = '\xFE';  // ■

}  // namespace

TFrame::TFrame(const TRect& bounds) : TView(bounds) {}

// The cast gives nullptr both without an owner and with an owner that is not a TWindow, so callers
// must check.
TWindow* TFrame::Window() const {
  return dynamic_cast<TWindow*>(Owner);
}

void TFrame::Draw() {
  const TWindow* window = Window();
  // Read from the owner, not from the frame's own State, so the border matches the window even if
  // the two differ for a moment.
  const bool active = Owner != nullptr && Owner->GetState(sfActive);
  const TLines& l = active ? kDouble : kSingle;
  const std::uint8_t frame = GetColor(active ? wcFrameActive : wcFramePassive);
  const std::uint8_t inside = GetColor(wcText);
  const int w = Size.X;

  TDrawBuffer b;
  b.MoveChar(0, l.Horizontal, frame, w);
  b.PutChar(0, l.TopLeft);
  b.PutChar(w - 1, l.TopRight);
  if (window != nullptr && !window->Title.empty()) {
    // Keeps five columns free at either end. With w = 30 a title of 40 characters is cut to 20 and
    // starts at column 5; its leading blank lands on column 4.
    const int room = std::max(0, w - 10);
    const int len = std::min(static_cast<int>(window->Title.size()), room);
    if (len > 0) {
      const int x = (w - len) / 2;
      // Appends, not " " + title + " ": GCC 12 at -O3 takes that for an
      // overlapping copy (-Wrestrict).
      std::string shown(1, ' ');
      shown.append(window->Title, 0, static_cast<std::size_t>(len)).push_back(' ');
      b.MoveStr(x - 1, shown, frame);
    }
  }
  // Drawn after the title because its last column, 4, can coincide with the title's leading blank;
  // the bracket must win.
  if (active && window != nullptr && (window->Flags & wfClose) != 0) {
    b.MoveCStr(kCloseBoxX, std::string("[~") + kCloseMark + "~]", frame, GetColor(wcFrameIcon));
  }
  WriteLine(0, 0, w, 1, b);

  b.MoveChar(0, ' ', inside, w);
  b.MoveChar(0, l.Vertical, frame, 1);
  b.MoveChar(w - 1, l.Vertical, frame, 1);
  WriteLine(0, 1, w, Size.Y - 2, b);

  b.MoveChar(0, l.Horizontal, frame, w);
  b.PutChar(0, l.BottomLeft);
  b.PutChar(w - 1, l.BottomRight);
  WriteLine(0, Size.Y - 1, w, 1, b);
}

void TFrame::HandleEvent(TEvent& event) {
  TWindow* window = Window();
  if (window == nullptr) return;
  if (event.What == evMouseDown) {
    const TPoint p = MakeLocal(event.Mouse.Where);
    if (p.Y != 0) return;
    // Tested before the move, as the close box lies on the same top line and would otherwise start
    // a drag.
    if ((window->Flags & wfClose) != 0 && p.X >= kCloseBoxX && p.X < kCloseBoxX + kCloseBoxWidth) {
      PutEvent(TEvent::Command(cmClose, window));
      ClearEvent(event);
    } else if ((window->Flags & wfMove) != 0 && window->Owner != nullptr) {
      // Kept in the owner's coordinates, as Origin is. With the window at (10, 5) and a press at
      // (14, 5) the offset is (4, 0); a later mouse position of (20, 8) then asks for origin (16,
      // 8).
      GrabOffset = window->Owner->MakeLocal(event.Mouse.Where) - window->Origin;
      SetState(sfDragging, true);
      ClearEvent(event);
    }
    return;
  }
  if (!GetState(sfDragging) || (event.What & evMouse) == 0) return;
  // Moves before looking for the end of the drag, so the position of the release itself still
  // counts.
  Drag(event);
  // An event with no button held also ends the drag, in case the release never arrived here.
  if (event.What == evMouseUp || event.Mouse.Buttons == 0) SetState(sfDragging, false);
  ClearEvent(event);
}

void TFrame::SetState(std::uint16_t state, bool enable) {
  // The frame's look follows its window, which redraws itself on these;
  // a redraw of the frame alone would wipe what the window draws over it.
  constexpr std::uint16_t kQuiet = sfActive | sfDragging;
  // The state is split: these bits go straight into State, the rest through TView::SetState with
  // its usual effects.
  const auto quiet = static_cast<std::uint16_t>(state & kQuiet);
  if (enable) {
    State |= quiet;
  } else {
    State &= static_cast<std::uint16_t>(~quiet);
  }
  const auto rest = static_cast<std::uint16_t>(state & ~kQuiet);
  if (rest != 0) TView::SetState(rest, enable);
}

// Needs a window: HandleEvent has already returned if there is none.
void TFrame::Drag(const TEvent& event) {
  TWindow* window = Window();
  TGroup* owner = window->Owner;
  if (owner == nullptr) return;
  const TPoint to = owner->MakeLocal(event.Mouse.Where) - GrabOffset;
  // The whole window stays inside its owner (the desktop).
  const int x = std::clamp(to.X, 0, std::max(0, owner->Size.X - window->Size.X));
  // The inner max keeps the upper limit at 0 or more, which std::clamp requires, when the window
  // is larger than its owner. An owner 25 rows high and a window of 10 allow rows 0 to 15.
  const int y = std::clamp(to.Y, 0, std::max(0, owner->Size.Y - window->Size.Y));
  if (TPoint{x, y} != window->Origin) window->MoveTo(x, y);
}

}  // namespace rally::ui
