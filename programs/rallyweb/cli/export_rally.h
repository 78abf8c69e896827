// rallyweb export: the rally's routes and results as files in a folder.
#pragma once

#include <ostream>

#include "programs/rallyweb/cli/command_line.h"

namespace rally::web {

int ExportRally(const ExportOptions& options, std::ostream& out, std::ostream& err);

}  // namespace rally::web
