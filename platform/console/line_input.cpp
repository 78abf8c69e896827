/*
 * Turns one key at a time into a change of the held text and an effect that tells the caller what
 * to echo.
 */
#include "platform/console/line_input.h"

namespace rally::console {

LineInput::Effect LineInput::Apply(term::KeyPress key) {
  if (key.KeyCode == term::kKeyEnter) return Effect::Done;
  if (key.KeyCode == term::kKeyBackspace) {
    if (text_.empty()) return Effect::Ignored;
    text_.pop_back();
    return Effect::Erased;
  }
  const unsigned char c = key.CharCode();
  if (c < 0x20 || c == 0x7F) return Effect::Ignored;
  // Enter and Backspace are handled above, so they still work on a full line.
  if (text_.size() >= kMaxLength) return Effect::Refused;
  text_ += static_cast<char>(c);
  return Effect::Appended;
}

}  // namespace rally::console
