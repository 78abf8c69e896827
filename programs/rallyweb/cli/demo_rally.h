// rallyweb demo: a throwaway rally on the bundled sample map, served from a
// temporary folder that is removed at the end.
#pragma once

#include <ostream>

#include "programs/rallyweb/cli/command_line.h"

namespace rally::web {

int DemoRally(const DemoOptions& options, std::ostream& out, std::ostream& err);

}  // namespace rally::web
