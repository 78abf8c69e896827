// rallyweb serve: the rally's server, until SIGINT or SIGTERM.
#pragma once

#include <ostream>

#include "programs/rallyweb/cli/command_line.h"

namespace rally::web {

// SIGINT and SIGTERM must be blocked in every thread (BlockStopSignals)
// before it is called; it waits for one of them.
int ServeRally(const ServeOptions& options, std::ostream& out, std::ostream& err);

void BlockStopSignals();

}  // namespace rally::web
