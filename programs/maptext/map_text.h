// The text form of a map data file: one UTF-8 line per station, readable
// and editable by hand, and built back into the same bytes.
//
//   # comment lines and empty lines are skipped
//   1 "Praha hl. n."  "Praha"  SV=10/24 V=2/20
//   2 "Úvaly"         "Úvaly"  Z=1/20 V=3/13
//
// A line holds the station number (1, 2, ... in file order), the name and
// the abbreviation in double quotes, then the slots that are not empty as
// DIRECTION=NEIGHBOUR/KM with the directions S SV V JV J JZ Z SZ. Inside the
// quotes \" is a quote, \\ a backslash and \xHH any byte. Bytes that no field
// shows (characters left behind a shorter value, a length byte beyond the
// field, reserved bytes that are not zero) follow as extra items, so that
// any map comes back byte for byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "rally/map/map_file.h"

namespace rally {

// Stations 1..StationCount of the table as text (UTF-8, lines end with LF).
std::string MapToText(const StationTable& table);

struct MapTextError {
  std::size_t Line = 0;  // 1-based
  std::string Message;   // Czech, UTF-8
};

// Reads the text form into `table`; false and the first fault in `error`
// when the text is not a map.
bool MapFromText(std::string_view text, StationTable& table, MapTextError& error);

}  // namespace rally
