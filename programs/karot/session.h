// A whole run of the scorer on a console: start-up, then one participant
// after another, until the run ends.
#pragma once

#include <string>
#include <vector>

#include "platform/console/console.h"

namespace rally::scorer {

// How a run ended; main turns it into the exit status.
enum class SessionEnd {
  Farewell,           // station 0 or F10 with no legs: the farewell screen
  ParametersRefused,  // the usage message
  MapNotRead,         // the map could not be read: its message
  CtrlBreak,          // Ctrl-C, or a script of keys that ran out: "^C"
};

// Runs until the run ends. The run-time error stop (a read or write error)
// is thrown on as RuntimeError.
SessionEnd RunSession(const std::vector<std::string>& parameters, console::Console& screen);

}  // namespace rally::scorer
