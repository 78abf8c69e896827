// The scorer's fixed screens: title, farewell and the usage message.
#pragma once

#include <cstddef>

#include "platform/console/console.h"

namespace rally::scorer {

void ShowTitle(console::Console& screen, std::size_t stationCount);

// The farewell screen, the last thing a run shows.
void Farewell(console::Console& screen);

// The usage message for parameters that are not accepted.
void ShowUsage(console::Console& screen);

}  // namespace rally::scorer
