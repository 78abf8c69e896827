// Where the application's events come from: the terminal, or a script in
// tests.
#pragma once

#include "platform/framework/event.h"

namespace rally::ui {

enum class TInput {
  Event,   // `event` holds the next key or mouse event
  None,    // nothing now
  Closed,  // no more input will come (the terminal went away, the script ended)
};

class TEventSource {
 public:
  virtual ~TEventSource() = default;
  // The next event. With mayWait the source may block a short while
  // (the screen has just been flushed); without it, it must not block.
  virtual TInput NextEvent(TEvent& event, bool mayWait) = 0;
};

}  // namespace rally::ui
