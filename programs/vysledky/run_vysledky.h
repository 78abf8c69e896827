// One run of vysledky: reads the map and the route files, scores every
// participant whose route is in order, writes the ride reports, the CSV
// file and the page, and prints the standings.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace rally::vysledky {

inline constexpr int kAllScored = 0;
inline constexpr int kSomethingFailed = 1;  // a route had an error, or a file was not written
inline constexpr int kUsageError = 2;

// `args` without the program's name. A map that cannot be read ends the run
// with the suite's run-time error stop, and its number as the status.
int RunVysledky(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace rally::vysledky
