#include "platform/framework/window.h"

#include "platform/framework/frame.h"

namespace rally::ui {

TWindow::TWindow(const TRect& bounds, std::string_view title, int number)
    : TGroup(bounds), Title(title), Number(number) {
  State |= sfShadow;
  Options |= ofSelectable | ofTopSelect;
  Frame = Insert(std::make_unique<TFrame>(GetExtent()));
}

TPalette TWindow::GetPalette() const {
  return WindowPalette(Palette);
}

void TWindow::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  if (event.What == evCommand && event.Message.Command == cmClose) {
    if ((Flags & wfClose) == 0) return;
    // Meant for this window: no addressee, the window itself, or one of its
    // controls (a button with cmClose).
    const void* to = event.Message.InfoPtr;
    if (to != nullptr && to != this && !Holds(static_cast<const TView*>(to))) return;
    ClearEvent(event);
    if (GetState(sfModal)) {
      PutEvent(TEvent::Command(cmCancel));
    } else {
      Close();
    }
  } else if (event.What == evKeyDown &&
             (event.KeyDown.KeyCode == kbTab || event.KeyDown.KeyCode == kbShiftTab)) {
    FocusNext(event.KeyDown.KeyCode == kbTab);
    ClearEvent(event);
  }
}

void TWindow::SetState(std::uint16_t state, bool enable) {
  TGroup::SetState(state, enable);
  if ((state & sfSelected) != 0) SetState(sfActive, enable);
}

void TWindow::Close() {
  TGroup* owner = Owner;
  if (owner == nullptr || !Valid(cmClose)) return;
  // Deleted once the event in progress is done: this may be inside our own HandleEvent.
  owner->DisposeLater(owner->Remove(this));
}

}  // namespace rally::ui
