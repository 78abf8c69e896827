// What an answer the server makes itself says, in Czech: a refused request,
// a missing page, a failure.
#pragma once

#include <string>

namespace rally::web {

// One sentence for the status, without a line end.
std::string StatusMessage(int status);

}  // namespace rally::web
