/*
 * Fills the desktop with a patterned background and turns cmNext and cmPrev into a focus change,
 * once the views inside have had the first chance to take the event.
 */
#include "platform/framework/desktop.h"

namespace rally::ui {

TBackground::TBackground(const TRect& bounds) : TView(bounds) {}

void TBackground::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, '\xB0', GetColor(1), Size.X);  // ░
  WriteLine(0, 0, Size.X, Size.Y, b);
}

TDeskTop::TDeskTop(const TRect& bounds) : TGroup(bounds) {
  Background = Insert(std::make_unique<TBackground>(GetExtent()));
}

void TDeskTop::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  if (event.What != evCommand) return;
  if (event.Message.Command == cmNext || event.Message.Command == cmPrev) {
    FocusNext(event.Message.Command == cmNext);
    ClearEvent(event);
  }
}

}  // namespace rally::ui
