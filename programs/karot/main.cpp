// karot: the scorer on the terminal it was started from.
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "common/runtime_error.h"
#include "common/standard_options.h"
#include "platform/console/terminal_console.h"
#include "platform/terminal/colours.h"
#include "platform/terminal/raw_mode.h"
#include "platform/terminal/terminal_size.h"
#include "programs/karot/command_line_help.h"
#include "programs/karot/session.h"

namespace {

constexpr int kCtrlBreakStatus = 255;

int ExitStatus(rally::scorer::SessionEnd end) {
  switch (end) {
    case rally::scorer::SessionEnd::CtrlBreak:
      return kCtrlBreakStatus;
    case rally::scorer::SessionEnd::Farewell:
    case rally::scorer::SessionEnd::ParametersRefused:
    case rally::scorer::SessionEnd::MapNotRead:
      break;
  }
  return 0;
}

// Narrower, every ride line would break across two rows.
bool TerminalTooNarrow() {
  const auto size = rally::term::QueryTerminalSize(STDOUT_FILENO);
  return size && size->Columns > 0 && size->Columns < rally::console::TerminalConsole::kColumns;
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto answered = rally::AnswerStandardOption(
          argc, argv, "karot", rally::scorer::kCommandLineHelp, std::cout, std::cerr))
    return *answered;
  if (TerminalTooNarrow()) {
    std::cerr << "Karot potřebuje okno terminálu široké aspoň 80 sloupců.\n";
    return 1;
  }
  // A ride report beyond the file size limit must fail like any other
  // write, so that the referee hears of it and can save elsewhere.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> parameters(argv + 1, argv + argc);
  std::optional<rally::RuntimeError> failure;
  int status = 0;
  {
    rally::term::RawMode rawMode(STDIN_FILENO, STDOUT_FILENO);
    rawMode.AddModes("", rally::term::kSgrReset);
    rally::console::TerminalConsole screen(STDIN_FILENO, STDOUT_FILENO);
    try {
      status = ExitStatus(rally::scorer::RunSession(parameters, screen));
    } catch (const rally::RuntimeError& error) {
      failure = error;
    }
    screen.Finish();
  }
  // The terminal is itself again: the stop's line lands in the shell as usual.
  if (failure) return rally::ReportRuntimeError(*failure, std::cerr);
  return status;
}
