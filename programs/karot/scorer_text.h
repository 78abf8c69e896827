// The station names of the scorer's screen lines.
#pragma once

#include <cstddef>
#include <string>

#include "rally/map/map_file.h"

namespace rally::scorer {

// The station's name padded with blanks to 20 characters; a number outside
// the table names the empty station.
std::string PaddedName(const StationTable& stations, std::size_t station);

}  // namespace rally::scorer
