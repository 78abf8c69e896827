// The alphabetical station list: every listable station's number and name,
// in the plain byte order of the names (Kamenický, not a Czech collation).
#pragma once

#include <string>
#include <string_view>

#include "common/map_file.h"

namespace rally {

// Byte by byte as unsigned values; a proper prefix is the smaller.
bool NameLess(std::string_view a, std::string_view b);

// Names beginning with "-" are never listed, nor those not below the
// sentinel "√" (byte 0xFB), that is, beginning with 0xFB or higher. The
// empty name is listed.
bool IsListable(std::string_view name);

// The contents of "stanice.txt": per station, the number right-aligned in 3
// columns, a blank and the name, ending with CR LF; equal names in station
// order. Kamenický bytes as they stand.
std::string StationListText(const StationTable& table);

}  // namespace rally
