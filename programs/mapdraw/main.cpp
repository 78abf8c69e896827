// mapdraw: a map data file drawn as an SVG picture, its faults marked on it
// and listed on standard error.
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "common/interrupt_cleanup.h"
#include "common/standard_options.h"
#include "programs/mapdraw/command_line_help.h"
#include "programs/mapdraw/mapdraw_run.h"

int main(int argc, char** argv) {
  const std::string help =
      std::string(rally::mapdraw::kMapdrawUsage) + std::string(rally::mapdraw::kMapdrawHelp);
  if (const auto answered =
          rally::AnswerStandardOption(argc, argv, "mapdraw", help, std::cout, std::cerr))
    return *answered;
  // A file size limit then fails the write with EFBIG instead of a signal.
  std::signal(SIGXFSZ, SIG_IGN);
  rally::RemoveTemporaryFileOnInterrupt();
  std::ios::sync_with_stdio(false);
  return rally::mapdraw::RunMapdraw(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                    std::cerr);
}
