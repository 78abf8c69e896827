/*
 * Turns key presses into commands for the route loop. ReadCommand takes keys from the console one
 * at a time and passes each to CommandForKey, which looks it up in one of two tables, for
 * characters or for extended keys. A key found in neither gives no command and is dropped without
 * a sound, so the loop simply waits for the next one.
 */
#include "programs/karot/commands.h"

#include "common/kamenicky.h"
#include "platform/terminal/key_event.h"

namespace rally::scorer {

namespace {

// Ordinary keys: the letters form a compass rose around L, the digits one
// around 5 on the numeric keypad.
std::optional<Command> CommandForCharacter(char c) {
  // Folding the case first lets one label serve both: 'o', 'O' and '8' all step north. The middles
  // of the roses, L and 5, have no label and give nothing.
  switch (AsciiUpper(c)) {
    case 'O':
    case '8':
      return StepCommand(Direction::North);
    case 'P':
    case '9':
      return StepCommand(Direction::NorthEast);
    case ';':
    case '6':
      return StepCommand(Direction::East);
    case '/':
    case '3':
      return StepCommand(Direction::SouthEast);
    case '.':
    case '2':
      return StepCommand(Direction::South);
    case ',':
    case '1':
      return StepCommand(Direction::SouthWest);
    case 'K':
    case '4':
      return StepCommand(Direction::West);
    case 'I':
    case '7':
      return StepCommand(Direction::NorthWest);
    case '\b':
    case 'Q':
      return Command::UndoLeg;
    case 'S':
      return Command::CancelRide;
    // Z and Y trade places between QWERTZ and QWERTY keyboards; either closes the ride as a
    // stopping train.
    case 'Z':
    case 'Y':
      return Command::CloseStopping;
    case 'X':
      return Command::CloseSemiFast;
    case 'C':
      return Command::CloseExpress;
    case 'V':
      return Command::Totals;
    default:
      return std::nullopt;
  }
}

// Extended keys (no character): the keypad's rose with Num Lock off, and F10.
std::optional<Command> CommandForExtendedKey(std::uint16_t keyCode) {
  switch (keyCode) {
    case term::kKeyUp:
      return StepCommand(Direction::North);
    case term::kKeyPgUp:
      return StepCommand(Direction::NorthEast);
    case term::kKeyRight:
      return StepCommand(Direction::East);
    case term::kKeyPgDn:
      return StepCommand(Direction::SouthEast);
    case term::kKeyDown:
      return StepCommand(Direction::South);
    case term::kKeyEnd:
      return StepCommand(Direction::SouthWest);
    case term::kKeyLeft:
      return StepCommand(Direction::West);
    case term::kKeyHome:
      return StepCommand(Direction::NorthWest);
    case term::kKeyF10:
      return Command::NextParticipant;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<Command> CommandForKey(term::KeyPress key) {
  // A character code of zero marks an extended key, which only its key code can tell apart, so
  // this test has to come before the choice of table.
  if (key.CharCode() != 0) return CommandForCharacter(static_cast<char>(key.CharCode()));
  return CommandForExtendedKey(key.KeyCode);
}

Command ReadCommand(console::Console& screen) {
  for (;;) {
    if (const auto command = CommandForKey(screen.ReadKey())) return *command;
  }
}

}  // namespace rally::scorer
