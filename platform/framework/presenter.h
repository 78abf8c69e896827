// What shows the screen model: the terminal, or nothing in tests.
#pragma once

#include "platform/framework/screen_buffer.h"

namespace rally::ui {

class TPresenter {
 public:
  virtual ~TPresenter() = default;
  // Called once per pass of the event loop, before it waits for input.
  virtual void Present(const TScreenBuffer& screen) = 0;
};

}  // namespace rally::ui
