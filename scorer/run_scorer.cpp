/*
 * Takes a run from start-up into the key loop and turns its end into an exit status. RunSession
 * has no normal return: a ProgramEnd exception brings its own status, Ctrl-Break gives 255, and
 * other exceptions pass through.
 */
#include "scorer/run_scorer.h"

#include "scorer/key_loop.h"
#include "scorer/program_end.h"
#include "scorer/screens.h"
#include "scorer/start_up.h"

namespace rally::scorer {

namespace {

constexpr int kCtrlBreakStatus = 255;

[[noreturn]] void RunSession(const std::vector<std::string>& parameters, console::Console& screen) {
  screen.Clear();
  Scorer scorer{screen, {}, {}, {}, {}};
  const auto settings = ParseCommandLine(parameters);
  // Must not return, as the next line reads the settings without a check.
  if (!settings) RejectParameters(screen);
  scorer.Settings = *settings;
  LoadStations(scorer);
  SettleSaveRides(scorer);
  ShowTitle(screen, scorer.Stations.StationCount);
  StartParticipant(scorer);
  RunKeyLoop(scorer);
}

}  // namespace

int RunScorer(const std::vector<std::string>& parameters, console::Console& screen) {
  try {
    RunSession(parameters, screen);
  } catch (const ProgramEnd& end) {
    return end.ExitStatus();
  } catch (const console::CtrlBreak&) {
    try {
      screen.Write("^C");
      screen.LineEnd();
    } catch (const console::CtrlBreak&) {
      // A second break while saying so changes nothing.
    }
    return kCtrlBreakStatus;
  }
}

}  // namespace rally::scorer
