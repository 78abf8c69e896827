// The whole run of the map checker over plain streams: prompt, file name,
// check, report. Returns the exit status; a run-time error stop has already
// written its line to `err`.
#pragma once

#include <iosfwd>

namespace rally {

int RunMapCheck(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace rally
