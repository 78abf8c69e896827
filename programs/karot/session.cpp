#include "programs/karot/session.h"

#include <optional>

#include "programs/karot/commands.h"
#include "programs/karot/participant_screen.h"
#include "programs/karot/ride_report_dialogue.h"
#include "programs/karot/screens.h"
#include "programs/karot/start_up.h"
#include "rally/scoring/ride_report.h"

namespace rally::scorer {

namespace {

enum class RouteEnd { Finished, Dropped, NoLegs };

// The keys of one participant, each drawn as the model answers it, until V
// finishes the participant or F10 leaves it.
RouteEnd WalkRoute(console::Console& screen, ParticipantScreen& route,
                   const ScorerSettings& settings) {
  for (;;) {
    const Command command = ReadCommand(screen);
    switch (command) {
      case Command::StepNorth:
      case Command::StepNorthEast:
      case Command::StepEast:
      case Command::StepSouthEast:
      case Command::StepSouth:
      case Command::StepSouthWest:
      case Command::StepWest:
      case Command::StepNorthWest:
        route.StepAlong(*StepDirection(command));
        break;
      case Command::UndoLeg:
        route.UndoLeg();
        break;
      case Command::CancelRide:
        route.CancelOpenRide();
        break;
      case Command::CloseStopping:
        route.CloseRide(scoring::kStoppingTrain);
        break;
      case Command::CloseSemiFast:
        route.CloseRide(scoring::kSemiFastTrain);
        break;
      case Command::CloseExpress:
        route.CloseRide(scoring::kExpressTrain);
        break;
      case Command::Totals:
        if (!route.ShowTotals(settings.AskBonus)) break;
        if (settings.SaveRides) WriteRideReport(screen, scoring::RideReportText(route.Model()));
        return RouteEnd::Finished;
      case Command::NextParticipant:
        screen.LineEnd();
        screen.LineEnd();
        return route.Model().Legs().empty() ? RouteEnd::NoLegs : RouteEnd::Dropped;
    }
  }
}

SessionEnd Run(const std::vector<std::string>& parameters, console::Console& screen) {
  screen.Clear();
  std::optional<ScorerSettings> settings = ParseCommandLine(parameters);
  if (!settings) {
    ShowUsage(screen);
    return SessionEnd::ParametersRefused;
  }
  const std::optional<StationTable> stations = LoadStations(screen, *settings);
  if (!stations) return SessionEnd::MapNotRead;
  SettleSaveRides(screen, *settings);
  ShowTitle(screen, stations->StationCount);

  // The road of each participant: the starting station; steps, take-backs
  // and drops; each ride closed with its class; then V for the bonus, the
  // totals and the ride report, or F10 to drop the participant. Station 0,
  // or F10 with no legs, ends the run.
  for (;;) {
    const std::optional<std::uint16_t> start = AskStartStation(screen, *settings, *stations);
    if (!start) break;
    ParticipantScreen route(screen, *stations, settings->ColourMode, *start);
    if (WalkRoute(screen, route, *settings) == RouteEnd::NoLegs) break;
  }
  Farewell(screen);
  return SessionEnd::Farewell;
}

}  // namespace

SessionEnd RunSession(const std::vector<std::string>& parameters, console::Console& screen) {
  try {
    return Run(parameters, screen);
  } catch (const console::CtrlBreak&) {
    try {
      screen.Write("^C");
      screen.LineEnd();
    } catch (const console::CtrlBreak&) {
      // A second break while saying so changes nothing.
    }
    return SessionEnd::CtrlBreak;
  }
}

}  // namespace rally::scorer
