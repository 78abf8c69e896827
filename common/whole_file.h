// Reading a whole file into memory.
#pragma once

#include <string>

namespace rally {

// Appends the file's bytes to `bytes`; returns 0, or the errno of the
// failure (EISDIR for a folder).
int ReadWholeFile(const std::string& name, std::string& bytes);

}  // namespace rally
