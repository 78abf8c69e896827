// Closing rides with a train class, the ride lines and the totals.
#pragma once

#include "scorer/scorer_state.h"
#include "scorer/train_class.h"

namespace rally::scorer {

// Closes the open ride with the class, or re-classes the ride just closed.
void CloseRide(Scorer& scorer, const TrainClass& trainClass);

// Asks for the bonus, shows the totals line, offers the ride report and
// begins the next participant. Does nothing with an open ride or no legs.
void ShowTotals(Scorer& scorer);

}  // namespace rally::scorer
