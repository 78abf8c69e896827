/*
 * Reads one command at a time and passes it to the function that carries it out, all of them
 * working on the same Scorer. The loop has no exit of its own; the run ends inside a called
 * function.
 */
#include "scorer/key_loop.h"

#include "scorer/commands.h"
#include "scorer/rides.h"
#include "scorer/route_entry.h"
#include "scorer/screens.h"
#include "scorer/start_up.h"

namespace rally::scorer {

namespace {

// F10: a participant with legs is dropped without totals; none left ends.
void NextParticipant(Scorer& scorer) {
  scorer.Screen.LineEnd();
  scorer.Screen.LineEnd();
  // Farewell does not come back, so a new participant is started only when the current one has
  // legs.
  if (scorer.Legs.empty()) Farewell(scorer.Screen);
  StartParticipant(scorer);
}

}  // namespace

void RunKeyLoop(Scorer& scorer) {
  for (;;) {
    const int command = ReadCommand(scorer.Screen);
    switch (command) {
      case kCommandUndoLeg:
        UndoLeg(scorer);
        break;
      case kCommandCancelRide:
        CancelOpenRide(scorer);
        break;
      case kCommandCloseOs:
        CloseRide(scorer, kStoppingTrain);
        break;
      case kCommandCloseSp:
        CloseRide(scorer, kSemiFastTrain);
        break;
      case kCommandCloseR:
        CloseRide(scorer, kExpressTrain);
        break;
      case kCommandTotals:
        ShowTotals(scorer);
        break;
      case kCommandNextParticipant:
        NextParticipant(scorer);
        break;
      default:
        // Directions count from 1: command 0 steps in direction 1, command 7 in direction 8. A new
        // command needs its own case above, or it is taken for a step.
        StepAlong(scorer, static_cast<std::size_t>(command) + 1);
        break;
    }
  }
}

}  // namespace rally::scorer
