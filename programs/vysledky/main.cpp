// vysledky: scores the participants of the rally from their route files and
// writes the standings.
#include <csignal>
#include <iostream>

#include "common/interrupt_cleanup.h"
#include "common/standard_options.h"
#include "programs/vysledky/command_line.h"
#include "programs/vysledky/run_vysledky.h"

int main(int argc, char** argv) {
  if (const auto answered = rally::AnswerStandardOption(
          argc, argv, "vysledky", rally::vysledky::kHelp, std::cout, std::cerr))
    return *answered;
  // A size limit must fail a write with EFBIG, not end the program.
  std::signal(SIGXFSZ, SIG_IGN);
  rally::RemoveTemporaryFileOnInterrupt();
  const std::vector<std::string> args(argv + 1, argv + argc);
  return rally::vysledky::RunVysledky(args, std::cout, std::cerr);
}
