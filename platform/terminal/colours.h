// The 16 PC text colours as SGR parameters. The PC orders its colours blue,
// green, cyan, red; ANSI red, green, yellow, blue: the table maps one onto
// the other. Bright text uses the 90s, never bold; a background has only
// the PC's eight dark colours.
#pragma once

#include <string>

namespace rally::term {

int SgrForeground(int pcColour);
int SgrBackground(int pcColour);

// "ESC [ fg ; bg m".
std::string SgrColours(int text, int background);

// What programs write when they leave: the terminal's own colours.
inline constexpr const char* kSgrReset = "\x1b[0m";

}  // namespace rally::term
