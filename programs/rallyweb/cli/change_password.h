// rallyweb password: a new office password for a rally's folder, from the
// terminal or a file as init takes it. Every office session ends with it.
#pragma once

#include <ostream>

#include "programs/rallyweb/cli/command_line.h"

namespace rally::web {

int ChangePassword(const PasswordOptions& options, std::ostream& out, std::ostream& err);

}  // namespace rally::web
