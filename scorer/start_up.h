// Start-up of the scorer and the start of every participant.
#pragma once

#include "scorer/scorer_state.h"

namespace rally::scorer {

// Loads the map named on the command line (as typed, then in upper case) or
// at the prompt. A map it cannot read ends the program with a message.
void LoadStations(Scorer& scorer);

// Asks whether rides are to be saved, unless a switch said so.
void SettleSaveRides(Scorer& scorer);

// Takes the starting station (asked, or the fixed start), clears the
// participant and writes the station's name. 0 at the prompt says farewell.
void StartParticipant(Scorer& scorer);

}  // namespace rally::scorer
