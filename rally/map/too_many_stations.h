// The batch programs' answer to a map they cannot number.
#pragma once

#include <iosfwd>

namespace rally {

// The map holds more records than 16-bit station numbers can count: a short
// Czech line (UTF-8) on `err`. Returns the exit status to end with.
int ReportTooManyStations(std::ostream& err);

}  // namespace rally
