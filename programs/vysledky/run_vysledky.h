// One run of vysledky: reads the map and the route files, scores every
// participant whose route is in order and lists the others as unscored,
// writes the ride reports, the CSV file and the page, and prints the
// standings; when the map or a route named cannot be read, it writes
// nothing.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace rally::vysledky {

inline constexpr int kAllScored = 0;
// A route had an error, a file was not written, or an input was not read.
inline constexpr int kSomethingFailed = 1;
inline constexpr int kUsageError = 2;

// `args` without the program's name. A read error inside the map, or memory
// running out, ends the run with the suite's run-time error stop.
int RunVysledky(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace rally::vysledky
