/*
 * Implements the base view: state flags with their effects on focus and painting, selection, modal
 * lookup, coordinates, colours and clipped output. Much of it works by climbing the Owner chain:
 * events and the screen are asked for at the root, and positions and colours are translated level
 * by level. The write operations all end in PutCell, which paints a cell only if CellVisibility
 * finds it uncovered. SetState keeps selection, focus and screen in step, so flags of an inserted
 * view should change through it.
 */
#include "platform/framework/view.h"

#include "platform/framework/group.h"
#include "platform/framework/screen_buffer.h"

namespace rally::ui {
namespace {

// GetBounds returns a copy, so the view itself stays put. Bounds (10, 2)-(40, 8) give the shadow
// (12, 3)-(42, 9).
TRect ShadowOf(const TView& v) {
  TRect r = v.GetBounds();
  return r.Move(kShadowSize.X, kShadowSize.Y);
}

}  // namespace

TView::TView(const TRect& bounds) {
  // Inside a constructor this calls TView's own version, and with no owner and sfExposed clear it
  // only stores the bounds.
  ChangeBounds(bounds);
}

TView::~TView() = default;

void TView::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, ' ', GetColor(1), Size.X);
  WriteLine(0, 0, Size.X, Size.Y, b);
}

void TView::HandleEvent(TEvent& event) {
  if (event.What != evMouseDown) return;
  if ((Options & ofSelectable) == 0 || (State & (sfSelected | sfDisabled)) != 0) return;
  // Focus stands first so that it runs whatever the options are. A refused focus uses up the press
  // even with ofFirstClick.
  if (!Focus() || (Options & ofFirstClick) == 0) ClearEvent(event);
}

void TView::SetState(std::uint16_t state, bool enable) {
  const std::uint16_t before = State;
  if (enable) {
    State |= state;
  } else {
    State &= static_cast<std::uint16_t>(~state);
  }
  // Only bits that really flipped have consequences, so setting a flag twice does nothing more.
  // Without an owner the flags are just stored.
  const std::uint16_t changed = before ^ State;
  if (changed == 0 || Owner == nullptr) return;

  if ((changed & sfSelected) != 0) {
    // Focus is gained only if the owner has it, but always given up with the selection. The nested
    // call does its own broadcast and redraw; changed was computed earlier and lacks sfFocused, so
    // nothing is sent twice.
    if (Owner->GetState(sfFocused) || !enable) SetState(sfFocused, enable);
  }
  if ((changed & sfFocused) != 0) {
    Message(Owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
  }
  const bool lost =
      ((changed & sfVisible) != 0 && !enable) || ((changed & sfDisabled) != 0 && enable);
  if (lost && Owner->Current == this) {
    // A hidden or disabled view can't keep the focus.
    Owner->SelectNext(false);
    // SelectNext may find no other view to take over; then the owner is left without a current
    // view.
    if (Owner->Current == this) Owner->SetCurrent(nullptr, normalSelect);
  }
  if ((changed & sfVisible) != 0) {
    // What lay behind (or the view itself) shows now.
    Owner->DrawView();
  } else if ((changed & (sfDisabled | sfFocused | sfActive)) != 0) {
    DrawView();
  }
}

TPalette TView::GetPalette() const {
  return {};
}

std::uint16_t TView::GetHelpCtx() const {
  return HelpCtx;
}

bool TView::Valid(std::uint16_t) {
  return true;
}

std::uint16_t TView::Execute() {
  return cmCancel;
}

void TView::EndModal(std::uint16_t command) {
  TView* top = TopView();
  // When this view is itself the top one there is nobody to pass the command to, and calling on
  // would recurse without end.
  if (top != nullptr && top != this) top->EndModal(command);
}

void TView::ChangeBounds(const TRect& bounds) {
  Origin = bounds.A;
  Size = bounds.B - bounds.A;
  // The owner repaints everything, which covers both the old and the new place. The other branch
  // serves a root, and draws nothing while the view is not exposed.
  if (Owner != nullptr && Owner->Exposed()) {
    Owner->DrawView();
  } else {
    DrawView();
  }
}

void TView::DrawView() {
  if (Exposed() && GetState(sfVisible)) Draw();
}

void TView::Show() {
  SetState(sfVisible, true);
}
void TView::Hide() {
  SetState(sfVisible, false);
}

void TView::Select() {
  if ((Options & ofSelectable) == 0 || GetState(sfDisabled) || Owner == nullptr) return;
  if ((Options & ofTopSelect) != 0) Owner->MakeFront(this);
  Owner->SetCurrent(this, normalSelect);
  // Climbs until it meets an owner that is already current, or the root.
  if (Owner->Owner != nullptr && Owner->Owner->Current != Owner) Owner->Select();
}

bool TView::Focus() {
  if ((State & (sfSelected | sfModal)) != 0) return true;
  if (Owner == nullptr) return true;
  // Owners are asked first, from the root down, so a refusal higher up leaves this level
  // unchanged.
  if (!Owner->Focus()) return false;
  if (Owner->Current != nullptr && !Owner->Current->Valid(cmReleasedFocus)) return false;
  Select();
  // Select silently does nothing for a disabled or unselectable view, so the flag is read back to
  // get the true result.
  return GetState(sfSelected);
}

void TView::ClearEvent(TEvent& event) {
  event.What = evNothing;
  // Replaces the event's own InfoPtr, so a handler that needs that value must read it before
  // clearing.
  event.Message.InfoPtr = this;
}

void TView::MoveTo(int x, int y) {
  ChangeBounds({{x, y}, TPoint{x, y} + Size});
}

TPoint TView::MakeGlobal(TPoint local) const {
  // A control at (1, 1) in a dialog at (10, 2) on a desktop at (0, 1) maps its (0, 0) to (11, 4).
  for (const TView* v = this; v != nullptr; v = v->Owner) local += v->Origin;
  return local;
}

TPoint TView::MakeLocal(TPoint global) const {
  return global - MakeGlobal({0, 0});
}

bool TView::MouseInView(TPoint where) const {
  return GetExtent().Contains(MakeLocal(where));
}

bool TView::ContainsMouse(const TEvent& event) const {
  return GetState(sfVisible) && MouseInView(event.Mouse.Where);
}

void TView::SetCursor(int x, int y) {
  Cursor = {x, y};
}

std::uint8_t TView::GetColor(std::uint8_t color) const {
  for (const TView* v = this; v != nullptr; v = v->Owner) {
    const TPalette p = v->GetPalette();
    if (p.empty()) continue;
    // Numbers count from 1. Each palette turns the number into one its owner understands: with the
    // palette {5, 6}, colour 2 becomes 6 and is looked up further up. What comes out at the root
    // is the attribute.
    if (color == 0 || color > p.size()) return kErrorAttr;
    color = p[color - 1];
  }
  return color;
}

void TView::WriteBuf(int x, int y, int w, int h, const TDrawBuffer& buf) {
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) {
      const int i = row * w + col;
      // The rows lie one after another in a buffer of kMaxWidth cells, so writing stops where it
      // ends, even in the middle of a row.
      if (i >= TDrawBuffer::kMaxWidth) return;
      PutCell(x + col, y + row, buf[i]);
    }
  }
}

void TView::WriteLine(int x, int y, int w, int h, const TDrawBuffer& buf) {
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w && col < TDrawBuffer::kMaxWidth; ++col) {
      PutCell(x + col, y + row, buf[col]);
    }
  }
}

void TView::WriteChar(int x, int y, char c, std::uint8_t color, int count) {
  const TCell cell{static_cast<std::uint8_t>(c), GetColor(color)};
  for (int i = 0; i < count; ++i) PutCell(x + i, y, cell);
}

void TView::WriteStr(int x, int y, std::string_view str, std::uint8_t color) {
  const std::uint8_t attr = GetColor(color);
  for (std::size_t i = 0; i < str.size(); ++i) {
    // One byte fills one cell, so the text must be in a single-byte encoding.
    PutCell(x + static_cast<int>(i), y, TCell{static_cast<std::uint8_t>(str[i]), attr});
  }
}

void TView::GetEvent(TEvent& event) {
  if (Owner != nullptr) {
    Owner->GetEvent(event);
  } else {
    event = TEvent{};
  }
}

void TView::PutEvent(const TEvent& event) {
  if (Owner != nullptr) Owner->PutEvent(event);
}

TView* TView::TopView() {
  TView* root = this;
  while (root->Owner != nullptr) root = root->Owner;
  auto* group = dynamic_cast<TGroup*>(root);
  // The modal view is looked up in the root group alone, so the answer is the same from anywhere
  // in the tree.
  if (group != nullptr && group->ModalView != nullptr) return group->ModalView;
  return root;
}

TScreenBuffer* TView::Screen() {
  return Owner != nullptr ? Owner->Screen() : nullptr;
}

int TView::CellVisibility(TPoint global) const {
  int result = 1;
  const TView* v = this;
  for (; v->Owner != nullptr; v = v->Owner) {
    if (!v->GetState(sfVisible)) return 0;
    const TGroup* g = v->Owner;
    const TPoint local = g->MakeLocal(global);
    if (!g->GetExtent().Contains(local)) return 0;
    const auto& list = g->SubViews();
    bool inFront = false;
    for (const TView* s : list) {
      if (s == v) {
        inFront = true;
        continue;
      }
      // Views later in the list lie in front, so only those after v can cover it.
      if (!inFront || !s->GetState(sfVisible)) continue;
      if (s->GetBounds().Contains(local)) return 0;
      // Only noted, not returned: a view further forward or an owner higher up may still hide the
      // cell altogether.
      if (s->GetState(sfShadow) && ShadowOf(*s).Contains(local)) result = 2;
    }
  }
  // v is now the root, whose own visible flag the loop has not tested.
  if (!v->GetState(sfVisible) || !TScreenBuffer::Holds(global)) return 0;
  return result;
}

void TView::PutCell(int x, int y, const TCell& cell) {
  if (!GetExtent().Contains({x, y})) return;
  TScreenBuffer* screen = Screen();
  if (screen == nullptr) return;
  const TPoint global = MakeGlobal({x, y});
  const int visibility = CellVisibility(global);
  if (visibility == 0) return;
  TCell& target = screen->At(global.X, global.Y);
  target = cell;
  // A shadow replaces the colours but leaves the character readable.
  if (visibility == 2) target.Attr = kShadowAttr;
}

void* Message(TView* receiver, std::uint16_t what, std::uint16_t command, void* infoPtr) {
  if (receiver == nullptr) return nullptr;
  TEvent event;
  event.What = what;
  event.Message = {command, infoPtr};
  receiver->HandleEvent(event);
  // If no view cleared the event, InfoPtr still holds the sender's value, so nullptr is returned
  // instead.
  return event.What == evNothing ? event.Message.InfoPtr : nullptr;
}

}  // namespace rally::ui
