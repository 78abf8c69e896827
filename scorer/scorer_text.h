// Pieces of the scorer's screen and report lines.
#pragma once

#include <cstdint>
#include <string>

#include "common/map_file.h"

namespace rally::scorer {

// The station's name padded with blanks to 20 characters; a number outside
// the table names the empty station.
std::string PaddedName(const StationTable& stations, std::size_t station);

// The kilometre text: "  35 km   " when both agree, else the counted km
// and the full km in parentheses, cut to 10 characters. Each number shows at
// most its first four digits.
std::string KmText(std::uint32_t km, std::uint32_t countedKm);

}  // namespace rally::scorer
