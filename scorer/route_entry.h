// Walking the route: steps along links, taking legs back, dropping the
// open ride. Each writes the open ride's row at the cursor's row.
#pragma once

#include <cstddef>
#include <cstdint>

#include "scorer/scorer_state.h"

namespace rally::scorer {

// Follows the current station's link in direction 1..8 and appends a leg.
// A closed direction, or a neighbour outside the table, does nothing; a
// 251st leg is refused with the bell.
void StepAlong(Scorer& scorer, std::size_t direction);

// Whether the pair a-b (either way round) occurs among the legs before the
// newest one.
bool IsRepeatedLeg(const Scorer& scorer, std::uint16_t a, std::uint16_t b);

// Takes back the last leg of the open ride.
void UndoLeg(Scorer& scorer);

// Drops the open ride's legs; the route stays at the station reached.
void CancelOpenRide(Scorer& scorer);

}  // namespace rally::scorer
