/*
 * Titles are scanned for their marked letter, and key codes are compared with it in two ways: as a
 * whole Alt code, or by the character in the low byte.
 */
#include "platform/framework/controls/hot_key.h"

#include "common/kamenicky.h"
#include "platform/terminal/pc_keys.h"

namespace rally::ui {

char HotLetter(std::string_view title) {
  const auto open = title.find('~');
  // A tilde at the very end, or two in a row, marks no letter.
  if (open == std::string_view::npos || open + 1 >= title.size()) return 0;
  const char c = title[open + 1];
  return c == '~' ? 0 : c;
}

int DisplayLength(std::string_view title) {
  int length = 0;
  for (char c : title) {
    if (c != '~') ++length;
  }
  return length;
}

std::uint16_t AltKeyCode(char letter) {
  const auto key = term::AltKeyFor(static_cast<unsigned char>(letter));
  return key ? key->KeyCode : 0;
}

bool IsAltHotKey(std::uint16_t keyCode, char hotLetter) {
  const std::uint16_t alt = AltKeyCode(hotLetter);
  // Without the zero test, a title with no hot letter would match key code 0.
  return alt != 0 && keyCode == alt;
}

bool IsPlainHotKey(std::uint16_t keyCode, char hotLetter) {
  const char c = static_cast<char>(keyCode & 0xFF);
  return hotLetter != 0 && c != 0 && AsciiUpper(c) == AsciiUpper(hotLetter);
}

}  // namespace rally::ui
