/*
 * Waits for terminal input and returns one event per call, adding repeats while a mouse button is
 * held. Buttons, MouseWhere and NextAuto carry the mouse state between calls. The deadline is
 * fixed on entry, so dropped input does not lengthen the wait.
 */
#include "platform/framework/terminal/terminal_events.h"

#include <algorithm>
#include <utility>

#include "platform/framework/terminal/event_translation.h"

namespace rally::ui {

TTerminalEvents::TTerminalEvents(int fd, std::function<bool()> dropInput)
    : Reader(fd), DropInput(std::move(dropInput)) {}

bool TTerminalEvents::TakeAuto(TEvent& event, Clock::time_point now) {
  if (Buttons == 0 || now < NextAuto) return false;
  event = TEvent::MouseAt(evMouseAuto, MouseWhere, Buttons);
  // Counted from now, so repeats missed during a slow pass do not pile up.
  NextAuto = now + kMouseAutoRepeat;
  return true;
}

TInput TTerminalEvents::NextEvent(TEvent& event, bool mayWait) {
  const auto deadline = Clock::now() + (mayWait ? kInputWait : std::chrono::milliseconds(0));
  for (;;) {
    const auto now = Clock::now();
    if (TakeAuto(event, now)) return TInput::Event;
    auto until = deadline;
    if (Buttons != 0) until = std::min(until, NextAuto);
    // Rounded up: a remaining 0.4 ms cut to 0 would poll in a tight loop.
    const auto timeout = std::chrono::ceil<std::chrono::milliseconds>(
        std::max(until - now, Clock::duration::zero()));

    term::InputEvent input;
    switch (Reader.Wait(timeout, input)) {
      case term::InputReader::Status::Event:
        break;
      case term::InputReader::Status::TimedOut:
        if (Clock::now() < deadline) continue;  // time for an auto repeat
        // A repeat may fall due together with the deadline, so it is tried once more.
        return TakeAuto(event, Clock::now()) ? TInput::Event : TInput::None;
      case term::InputReader::Status::Woken:
        return TInput::None;
      case term::InputReader::Status::EndOfInput:
      case term::InputReader::Status::ReadError:
        return TInput::Closed;
    }
    if (DropInput && DropInput()) continue;
    const auto translated = TranslateInput(input);
    // A press outside the screen leaves Buttons as it was and starts no repeat.
    if (!translated) continue;
    event = *translated;
    if (event.What & evMouse) {
      if (event.What == evMouseDown) NextAuto = Clock::now() + kMouseAutoDelay;
      // A move never brings the repeat nearer: 50 ms after a press 350 ms remain, more than the
      // 100 here.
      if (event.What == evMouseMove) NextAuto = std::max(NextAuto, Clock::now() + kMouseAutoRepeat);
      Buttons = event.Mouse.Buttons;
      MouseWhere = event.Mouse.Where;
    }
    return TInput::Event;
  }
}

}  // namespace rally::ui
