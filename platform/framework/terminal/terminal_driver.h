// The real terminal under an application: raw mode, the alternate screen
// and mouse reporting for the driver's lifetime (given back on every way
// out, see platform/terminal/raw_mode.h), key and mouse events from standard
// input, frames to standard output. A terminal smaller than the screen model
// shows a notice instead until it is large enough again.
#pragma once

#include <memory>

#include "platform/framework/event_source.h"
#include "platform/framework/presenter.h"

namespace rally::ui {

class TTerminalDriver {
 public:
  // On standard input and output.
  TTerminalDriver();
  ~TTerminalDriver();
  TTerminalDriver(const TTerminalDriver&) = delete;
  TTerminalDriver& operator=(const TTerminalDriver&) = delete;

  TEventSource& Events();
  TPresenter& Presenter();

 private:
  struct TParts;
  std::unique_ptr<TParts> Parts;
};

}  // namespace rally::ui
