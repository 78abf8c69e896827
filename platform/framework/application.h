// TApplication: a TProgram on the real terminal (set up by the
// constructor, restored by the destructor on every way out), or on any
// event source and presenter (tests: platform/framework/testing/).
//
// A program's entry:
//   if (!rally::ui::HaveTerminal()) { print rally::ui::kNoTerminalMessage; return 1; }
//   TMyApp app;   // derived from TApplication; `using TApplication::TApplication;`
//   app.Run();
#pragma once

#include <memory>

#include "platform/framework/program.h"

namespace rally::ui {

class TTerminalDriver;

namespace detail {
// Built before the TProgram base, destroyed after it.
struct TTerminalHolder {
  std::unique_ptr<TTerminalDriver> Driver;
  TTerminalHolder();
  explicit TTerminalHolder(std::nullptr_t);
  ~TTerminalHolder();
  TEventSource& Events();
  TPresenter& Presenter();
};
}  // namespace detail

class TApplication : private detail::TTerminalHolder, public TProgram {
 public:
  // On the terminal: raw mode, alternate screen, mouse reporting.
  TApplication();
  TApplication(TEventSource& events, TPresenter& presenter);
  ~TApplication() override;
};

// Whether standard input and output are both a terminal.
bool HaveTerminal();
// What to tell the user when they are not (UTF-8, with a line end).
extern const char* const kNoTerminalMessage;

}  // namespace rally::ui
