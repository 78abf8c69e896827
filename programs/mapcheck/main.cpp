// mapcheck: reports the links of a map data file that are not mutual or
// carry different distances.
#include <iostream>

#include "common/standard_options.h"
#include "programs/mapcheck/command_line_help.h"
#include "programs/mapcheck/mapcheck_run.h"

int main(int argc, char** argv) {
  if (const auto answered = rally::AnswerStandardOption(
          argc, argv, "mapcheck", rally::kMapcheckCommandLineHelp, std::cout, std::cerr))
    return *answered;
  // Unsynced streams report a failed read of standard input as an error;
  // the C streams beneath would make it look like the end of the input.
  std::ios::sync_with_stdio(false);
  return rally::RunMapCheck(std::cin, std::cout, std::cerr);
}
