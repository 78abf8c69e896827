// The key loop: one command per key, for the rest of the run.
#pragma once

#include "scorer/scorer_state.h"

namespace rally::scorer {

// Never returns: the program ends in the farewell (or Ctrl-Break).
[[noreturn]] void RunKeyLoop(Scorer& scorer);

}  // namespace rally::scorer
