// The system's reason for a failure, in Czech, for error boxes and messages.
#pragma once

#include <string>

namespace rally {

// A short Czech reason for an errno value (UTF-8 source text, Kamenický out).
std::string SystemErrorText(int errnum);
// The same reason in UTF-8, for standard error.
std::string SystemErrorTextUtf8(int errnum);

}  // namespace rally
