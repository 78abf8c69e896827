// Command codes of the key loop, one per key, and the keys that give them.
#pragma once

#include <optional>

#include "platform/console/console.h"

namespace rally::scorer {

// 0 to 7 step in direction code + 1 (N, NE, E, SE, S, SW, W, NW).
inline constexpr int kCommandStepNorth = 0;
inline constexpr int kCommandStepNorthWest = 7;
inline constexpr int kCommandUndoLeg = 8;
inline constexpr int kCommandCancelRide = 9;
inline constexpr int kCommandCloseOs = 10;
inline constexpr int kCommandCloseSp = 11;
inline constexpr int kCommandCloseR = 12;
inline constexpr int kCommandTotals = 13;
inline constexpr int kCommandNextParticipant = 14;

// The command code of one key, or nothing for a key without one.
std::optional<int> CommandForKey(term::KeyPress key);

// Waits for a key that has a command code and returns the code.
int ReadCommand(console::Console& screen);

}  // namespace rally::scorer
