/*
 * Joins a program to the real terminal or to a given source and presenter, and tells beforehand
 * whether a full screen is possible. The holder is the first base, so the driver exists before
 * TProgram binds references to its two ends, and it outlives them.
 */
#include "platform/framework/terminal/application.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "platform/framework/terminal/terminal_driver.h"

namespace rally::ui {
namespace detail {

TTerminalHolder::TTerminalHolder() : Driver(std::make_unique<TTerminalDriver>()) {}
// Leaves Driver null, so Events and Presenter must not be called on this holder.
TTerminalHolder::TTerminalHolder(std::nullptr_t) {}
// Defined where TTerminalDriver is complete, which unique_ptr needs to delete it.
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

const char* FullScreenRefusal() {
  // Redirecting either one is enough for a refusal.
  if (isatty(STDIN_FILENO) != 1 || isatty(STDOUT_FILENO) != 1)
    return "Program potřebuje terminál: standardní vstup i výstup musí být terminál.\n";
  // A dumb terminal would show the screen codes as text. An unset TERM is
  // no such claim, so the program tries.
  const char* term = std::getenv("TERM");
  if (term != nullptr && std::string_view(term) == "dumb")
    return "Program potřebuje terminál, který umí pracovat s celou obrazovkou; "
           "TERM=dumb to neumí.\n";
  return nullptr;
}

}  // namespace rally::ui
