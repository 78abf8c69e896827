// The editing rules of the console's line input (Console::ReadLine):
// printable Kamenický characters are appended, Backspace erases the last one,
// Enter ends the line, other keys are passed over.
#pragma once

#include <cstddef>
#include <string>

#include "platform/terminal/key_event.h"

namespace rally::console {

class LineInput {
 public:
  // Longer lines are refused with the bell: no answer the programs ask for
  // comes near it, and a key held down must not grow the line without end.
  static constexpr std::size_t kMaxLength = 255;

  enum class Effect { Appended, Erased, Refused, Ignored, Done };

  Effect Apply(term::KeyPress key);
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace rally::console
