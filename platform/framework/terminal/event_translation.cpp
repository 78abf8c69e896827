/*
 * Turns one terminal report into at most one framework event: a key passes straight through, while
 * a mouse report gets its event kind, a position held within the screen and its buttons.
 */
#include "platform/framework/terminal/event_translation.h"

#include <algorithm>

#include "platform/framework/screen_buffer.h"

namespace rally::ui {

std::optional<TEvent> TranslateInput(const term::InputEvent& input) {
  if (input.What == term::InputEvent::Kind::Key)
    return TEvent::Key(input.Key.KeyCode, input.Key.Shift);

  const term::MouseReport& mouse = input.Mouse;
  TPoint where{mouse.X, mouse.Y};
  std::uint16_t what = evMouseMove;
  switch (mouse.Action) {
    case term::MouseAction::Press:
      if (!TScreenBuffer::Holds(where)) return std::nullopt;
      what = evMouseDown;
      break;
    // Not dropped outside the screen: a release at (120, 40) is clamped below to (79, 24).
    case term::MouseAction::Release:
      what = evMouseUp;
      break;
    case term::MouseAction::Move:
      what = evMouseMove;
      break;
  }
  where.X = std::clamp(where.X, 0, kScreenWidth - 1);
  where.Y = std::clamp(where.Y, 0, kScreenHeight - 1);
  TEvent event = TEvent::MouseAt(what, where, mouse.Buttons, mouse.DoubleClick);
  // Set separately, since the MouseAt call is not given the shift state.
  event.Mouse.ShiftState = mouse.Shift;
  return event;
}

}  // namespace rally::ui
