// TApplication: a TProgram on the real terminal (set up by the
// constructor, restored by the destructor on every way out), or on any
// event source and presenter (tests: platform/framework/testing/).
//
// A program's entry:
//   if (const char* why = rally::ui::FullScreenRefusal()) { print why; return 1; }
//   TMyApp app;   // derived from TApplication; `using TApplication::TApplication;`
//   app.Run();
#pragma once

#include <memory>

#include "platform/framework/program/program.h"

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

// Why a full-screen program cannot run here (UTF-8, with a line end), or
// nullptr when it can: standard input and output must be a terminal, and
// TERM must not say that it cannot address the screen.
const char* FullScreenRefusal();

}  // namespace rally::ui
