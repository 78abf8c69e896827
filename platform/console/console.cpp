/*
 * Builds line input on the virtual single-key operations, so every console shares one editing
 * loop: a key from ReadKey goes through LineInput, and the effect it returns picks the echo.
 * ReadWholeNumber takes its lines from that loop.
 */
#include "platform/console/console.h"

#include <cstddef>

#include "common/numbers.h"
#include "platform/console/line_input.h"

namespace rally::console {

std::string Console::ReadLine() {
  LineInput line;
  for (;;) {
    switch (line.Apply(ReadKey())) {
      case LineInput::Effect::Appended:
        Write(std::string_view(&line.Text().back(), 1));
        break;
      case LineInput::Effect::Erased:
        RubOut();
        break;
      case LineInput::Effect::Refused:
        Bell();
        break;
      case LineInput::Effect::Ignored:
        break;
      case LineInput::Effect::Done:
        LineEnd();
        return line.Text();
    }
  }
}

std::optional<std::int64_t> ReadWholeNumber(Console& console) {
  for (;;) {
    const std::string line = console.ReadLine();
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) continue;
    // When no blank follows the word, end is npos, and npos - start is still large enough for
    // substr to run to the end of the line.
    const std::size_t end = line.find_first_of(" \t", start);
    return ParseWholeNumber(std::string_view(line).substr(start, end - start));
  }
}

}  // namespace rally::console
