/*
 * Turns PC colour numbers into SGR parameters, masking off higher bits first.
 */
#include "platform/terminal/colours.h"

namespace rally::term {
namespace {

constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

int SgrForeground(int pcColour) {
  const int colour = pcColour & 15;
  // 4 gives 31, 12 gives 91.
  return colour < 8 ? 30 + kAnsiOfPc[colour] : 90 + kAnsiOfPc[colour - 8];
}

int SgrBackground(int pcColour) {
  // Bit 3 is dropped, so 12 gives 41, as 4 does.
  return 40 + kAnsiOfPc[pcColour & 7];
}

std::string SgrColours(int text, int background) {
  return "\x1b[" + std::to_string(SgrForeground(text)) + ";" +
         std::to_string(SgrBackground(background)) + "m";
}

}  // namespace rally::term
