// The commands of the key loop and the keys that give them.
#pragma once

#include <cstddef>
#include <optional>

#include "platform/console/console.h"
#include "rally/map/direction.h"

namespace rally::scorer {

// What a key asks of the participant's route. The steps come first, one per
// direction in the directions' order.
enum class Command {
  StepNorth,
  StepNorthEast,
  StepEast,
  StepSouthEast,
  StepSouth,
  StepSouthWest,
  StepWest,
  StepNorthWest,
  UndoLeg,
  CancelRide,
  CloseStopping,  // Os
  CloseSemiFast,  // Sp
  CloseExpress,   // R
  Totals,
  NextParticipant,
};

constexpr Command StepCommand(Direction direction) {
  return static_cast<Command>(SlotOf(direction));
}

// The direction a step walks; none for the other commands.
constexpr std::optional<Direction> StepDirection(Command command) {
  return DirectionOfSlot(static_cast<std::size_t>(command));
}

static_assert(StepCommand(Direction::NorthWest) == Command::StepNorthWest &&
              !StepDirection(Command::UndoLeg));

// The command of one key, or nothing for a key without one.
std::optional<Command> CommandForKey(term::KeyPress key);

// Waits for a key that has a command and returns the command.
Command ReadCommand(console::Console& screen);

}  // namespace rally::scorer
