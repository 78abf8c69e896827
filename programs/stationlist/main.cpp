// stationlist: writes "stanice.txt", the stations of a map data file in the
// byte order of their names, each with its number.
#include <iostream>

#include "common/standard_options.h"
#include "programs/stationlist/command_line_help.h"
#include "programs/stationlist/stationlist_run.h"

int main(int argc, char** argv) {
  if (const auto answered = rally::AnswerStandardOption(
          argc, argv, "stationlist", rally::kStationlistCommandLineHelp, std::cout, std::cerr))
    return *answered;
  // Unsynced streams report a failed read of standard input as an error;
  // the C streams beneath would make it look like the end of the input.
  std::ios::sync_with_stdio(false);
  return rally::RunStationList(std::cin, std::cout, std::cerr);
}
