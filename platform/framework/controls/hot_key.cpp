#include "platform/framework/controls/hot_key.h"

#include "common/kamenicky.h"

namespace rally::ui {

namespace {

// Scan codes of the PC keyboard for A..Z and 0..9.
constexpr std::uint8_t kLetterScanCodes[26] = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
};
// Alt with the top-row digits gives scan codes 0x78..0x81 (1..9, then 0).
constexpr std::uint8_t kAltDigitScanCodes[10] = {0x81, 0x78, 0x79, 0x7A, 0x7B,
                                                 0x7C, 0x7D, 0x7E, 0x7F, 0x80};

}  // namespace

char HotLetter(std::string_view title) {
  const auto open = title.find('~');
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
  const char upper = AsciiUpper(letter);
  if (upper >= 'A' && upper <= 'Z')
    return static_cast<std::uint16_t>(kLetterScanCodes[upper - 'A'] << 8);
  if (upper >= '0' && upper <= '9')
    return static_cast<std::uint16_t>(kAltDigitScanCodes[upper - '0'] << 8);
  return 0;
}

bool IsAltHotKey(std::uint16_t keyCode, char hotLetter) {
  const std::uint16_t alt = AltKeyCode(hotLetter);
  return alt != 0 && keyCode == alt;
}

bool IsPlainHotKey(std::uint16_t keyCode, char hotLetter) {
  const char c = static_cast<char>(keyCode & 0xFF);
  return hotLetter != 0 && c != 0 && AsciiUpper(c) == AsciiUpper(hotLetter);
}

}  // namespace rally::ui
