#include "programs/karot/commands.h"

#include "common/kamenicky.h"

namespace rally::scorer {

namespace {

// Ordinary keys: the letters form a compass rose around L, the digits one
// around 5 on the numeric keypad.
std::optional<int> CommandForCharacter(char c) {
  switch (AsciiUpper(c)) {
    case 'O':
    case '8':
      return 0;
    case 'P':
    case '9':
      return 1;
    case ';':
    case '6':
      return 2;
    case '/':
    case '3':
      return 3;
    case '.':
    case '2':
      return 4;
    case ',':
    case '1':
      return 5;
    case 'K':
    case '4':
      return 6;
    case 'I':
    case '7':
      return 7;
    case '\b':
    case 'Q':
      return kCommandUndoLeg;
    case 'S':
      return kCommandCancelRide;
    case 'Z':
    case 'Y':
      return kCommandCloseOs;
    case 'X':
      return kCommandCloseSp;
    case 'C':
      return kCommandCloseR;
    case 'V':
      return kCommandTotals;
    default:
      return std::nullopt;
  }
}

// Extended keys by scan code: the keypad's rose with Num Lock off.
std::optional<int> CommandForScanCode(int scanCode) {
  switch (scanCode) {
    case 72:
      return 0;  // Up
    case 73:
      return 1;  // PgUp
    case 77:
      return 2;  // Right
    case 81:
      return 3;  // PgDn
    case 80:
      return 4;  // Down
    case 79:
      return 5;  // End
    case 75:
      return 6;  // Left
    case 71:
      return 7;  // Home
    case 68:
      return kCommandNextParticipant;  // F10
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<int> CommandForKey(term::KeyPress key) {
  if (key.CharCode() != 0) return CommandForCharacter(static_cast<char>(key.CharCode()));
  return CommandForScanCode(key.ScanCode());
}

int ReadCommand(console::Console& screen) {
  for (;;) {
    if (const auto command = CommandForKey(screen.ReadKey())) return *command;
  }
}

}  // namespace rally::scorer
