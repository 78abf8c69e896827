// The dialogue that names the ride report file and writes it.
#pragma once

#include <string_view>

#include "platform/console/console.h"

namespace rally::scorer {

// Asks for a file name and writes the report's bytes there, whole or not at
// all; an empty name writes nothing. Asks again, after a message, until one
// of the two happens.
void WriteRideReport(console::Console& screen, std::string_view report);

}  // namespace rally::scorer
