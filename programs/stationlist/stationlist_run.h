// The whole run of the station list over plain streams: prompt, map file
// name, then the list file. Returns the exit status; a run-time error stop
// has already written its line to `err`.
#pragma once

#include <iosfwd>
#include <string>

namespace rally {

// The list is written to this file in the current folder.
inline constexpr const char* kStationListFileName = "stanice.txt";

int RunStationList(std::istream& in, std::ostream& out, std::ostream& err,
                   const std::string& listPath = kStationListFileName);

}  // namespace rally
