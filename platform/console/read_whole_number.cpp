/*
 * Reads lines until one holds more than spaces and tabs, then hands its first word to
 * ParseWholeNumber and returns that result as it is.
 */
#include <cstddef>

#include "common/numbers.h"
#include "platform/console/console.h"

namespace rally::console {

std::optional<std::int64_t> ReadWholeNumber(Console& console) {
  for (;;) {
    const std::string line = console.ReadLine();
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) continue;
    const std::size_t end = line.find_first_of(" \t", start);
    return ParseWholeNumber(std::string_view(line).substr(start, end - start));
  }
}

}  // namespace rally::console
