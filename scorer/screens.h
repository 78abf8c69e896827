// The scorer's fixed screens: title, farewell and the usage message.
#pragma once

#include <cstddef>

#include "platform/console/console.h"

namespace rally::scorer {

void ShowTitle(console::Console& screen, std::size_t stationCount);

// Shows the farewell screen and ends the program with status 0.
[[noreturn]] void Farewell(console::Console& screen);

// Writes the usage message and ends the program with status 0.
[[noreturn]] void RejectParameters(console::Console& screen);

}  // namespace rally::scorer
