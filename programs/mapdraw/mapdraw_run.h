// The whole run of mapdraw over plain streams: the command line, the map and
// the route files, the picture to standard output or a file, the faults on
// `err`. Returns the exit status: 0 (faults in the map do not fail the run),
// 1 when the map cannot be opened or plainly is none, when the picture or
// the fault list cannot be written or a route file has an error (the
// picture then shows the other routes), 2 for a wrong command line.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace rally::mapdraw {

int RunMapdraw(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace rally::mapdraw
