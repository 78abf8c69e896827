// Key and mouse events read from the terminal. While a mouse button is held
// still, evMouseAuto repeats at its place (for views that scroll on a held
// button). A signal that wakes the wait (window size, back from a stop)
// ends it with nothing, so that the loop goes idle and the presenter looks.
#pragma once

#include <chrono>
#include <functional>

#include "platform/framework/event_source.h"
#include "platform/terminal/input_reader.h"

namespace rally::ui {

inline constexpr std::chrono::milliseconds kMouseAutoDelay{400};
inline constexpr std::chrono::milliseconds kMouseAutoRepeat{100};
// How long one wait for input may block.
inline constexpr std::chrono::milliseconds kInputWait{500};

class TTerminalEvents : public TEventSource {
 public:
  // Input is read and dropped while `dropInput` says so (the user cannot see
  // what the keys would do).
  TTerminalEvents(int fd, std::function<bool()> dropInput);

  TInput NextEvent(TEvent& event, bool mayWait) override;

 private:
  using Clock = std::chrono::steady_clock;
  bool TakeAuto(TEvent& event, Clock::time_point now);

  term::InputReader Reader;
  std::function<bool()> DropInput;
  std::uint8_t Buttons = 0;
  TPoint MouseWhere;
  Clock::time_point NextAuto{};
};

}  // namespace rally::ui
