#include "platform/framework/terminal/terminal_driver.h"

#include <unistd.h>

#include "platform/framework/terminal/terminal_events.h"
#include "platform/framework/terminal/terminal_presenter.h"
#include "platform/terminal/raw_mode.h"
#include "platform/terminal/wakeup.h"

namespace rally::ui {
namespace {

constexpr const char* kEnterScreen = "\x1b[?1049h";
// Colours, cursor and its shape as the shell had them, then the normal screen.
constexpr const char* kLeaveScreen = "\x1b[0m\x1b[?25h\x1b[0 q\x1b[?1049l";
// Button and drag reports in SGR form; turned off in reverse order.
constexpr const char* kEnterMouse = "\x1b[?1000h\x1b[?1002h\x1b[?1006h";
constexpr const char* kLeaveMouse = "\x1b[?1006l\x1b[?1002l\x1b[?1000l";

}  // namespace

struct TTerminalDriver::TParts {
  term::RawMode Raw{STDIN_FILENO, STDOUT_FILENO};
  TTerminalPresenter Screen{STDOUT_FILENO};
  TTerminalEvents Input{STDIN_FILENO, [this] { return Screen.ShowingNotice(); }};

  TParts() {
    term::WatchWindowSize();
    Raw.AddModes(kEnterScreen, kLeaveScreen);
    Raw.AddModes(kEnterMouse, kLeaveMouse);
  }
};

TTerminalDriver::TTerminalDriver() : Parts(std::make_unique<TParts>()) {}

TTerminalDriver::~TTerminalDriver() = default;

TEventSource& TTerminalDriver::Events() {
  return Parts->Input;
}

TPresenter& TTerminalDriver::Presenter() {
  return Parts->Screen;
}

}  // namespace rally::ui
