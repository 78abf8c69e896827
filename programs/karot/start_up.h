// Start-up of the scorer and the start of every participant.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/console/console.h"
#include "programs/karot/scorer_settings.h"
#include "rally/map/map_file.h"
#include "rally/scoring/participant.h"

namespace rally::scorer {

using scoring::kScorerCapacity;

// Loads the map named on the command line (as typed, then in upper case) or
// at the prompt, whose answer becomes the settings' map name. A map that
// cannot be read gives its message and nothing.
std::optional<StationTable> LoadStations(console::Console& screen, ScorerSettings& settings);

// Asks whether rides are to be saved, unless a switch said so.
void SettleSaveRides(console::Console& screen, ScorerSettings& settings);

// The starting station of the next participant: the fixed start, or asked
// for until it is a station of the table; nothing for 0. Ends the line.
std::optional<std::uint16_t> AskStartStation(console::Console& screen,
                                             const ScorerSettings& settings,
                                             const StationTable& stations);

}  // namespace rally::scorer
