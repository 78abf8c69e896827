// The whole scorer on a console: start-up, participants, the end.
#pragma once

#include <string>
#include <vector>

#include "platform/console/console.h"

namespace rally::scorer {

// Runs until the program ends and returns its exit status: 0 after the
// farewell or a message that ends start-up, 255 after Ctrl-Break. The
// run-time error stop is thrown on as RuntimeError.
int RunScorer(const std::vector<std::string>& parameters, console::Console& screen);

}  // namespace rally::scorer
