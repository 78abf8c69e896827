// Hot letters of titles written with ~tildes~ and the keys that press them.
#pragma once

#include <cstdint>
#include <string_view>

namespace rally::ui {

// The first character between tildes, 0 when the title has none.
char HotLetter(std::string_view title);

// Length of the title as shown (tildes not counted).
int DisplayLength(std::string_view title);

// The PC key code of Alt and the letter (or digit): scan code, character 0.
// 0 for characters that have no Alt key.
std::uint16_t AltKeyCode(char letter);

// Whether a key is Alt and this hot letter / the plain hot letter (either case).
bool IsAltHotKey(std::uint16_t keyCode, char hotLetter);
bool IsPlainHotKey(std::uint16_t keyCode, char hotLetter);

}  // namespace rally::ui
