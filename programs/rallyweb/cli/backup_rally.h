// rallyweb backup: a copy of the rally's database, also while it is served.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "programs/rallyweb/cli/command_line.h"

namespace rally::web {

int BackupRally(const BackupOptions& options, std::ostream& out, std::ostream& err);

// The database of a rally folder, or nothing (and the message said) when
// the folder holds none.
std::optional<std::string> RallyDatabase(const std::string& folder, std::ostream& err);

}  // namespace rally::web
