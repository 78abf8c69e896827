// The system's reason for a failure, in Czech, for error boxes and messages.
#pragma once

#include <string>

namespace rally {

// A short Czech reason for an errno value (UTF-8 source text, Kamenický out).
std::string SystemErrorText(int errnum);

}  // namespace rally
