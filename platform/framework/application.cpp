/*
 * Joins the terminal driver to TProgram: the holder base is built first, so its driver can supply
 * the event source and presenter that the TProgram constructor takes.
 */
#include "platform/framework/application.h"

#include <unistd.h>

#include "platform/framework/terminal/terminal_driver.h"

namespace rally::ui {
namespace detail {

TTerminalHolder::TTerminalHolder() : Driver(std::make_unique<TTerminalDriver>()) {}
// Driver stays null, so Events and Presenter must not be called on a holder built this way.
TTerminalHolder::TTerminalHolder(std::nullptr_t) {}
// Defaulted here because unique_ptr needs the complete TTerminalDriver to delete it.
TTerminalHolder::~TTerminalHolder() = default;
TEventSource& TTerminalHolder::Events() {
  return Driver->Events();
}
TPresenter& TTerminalHolder::Presenter() {
  return Driver->Presenter();
}

}  // namespace detail

TApplication::TApplication()
    : TTerminalHolder(), TProgram(TTerminalHolder::Events(), TTerminalHolder::Presenter()) {}

TApplication::TApplication(TEventSource& events, TPresenter& presenter)
    : TTerminalHolder(nullptr), TProgram(events, presenter) {}

TApplication::~TApplication() = default;

bool HaveTerminal() {
  return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
}

const char* const kNoTerminalMessage =
    "Program potřebuje terminál: standardní vstup i výstup musí být terminál.\n";

}  // namespace rally::ui
