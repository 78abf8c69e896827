// The standings as a UTF-8 text table for standard output.
#pragma once

#include <string>
#include <vector>

#include "rally/standings/standings.h"
#include "rally/standings/unscored.h"

namespace rally::standings {

// A header row and one row a participant; columns two blanks apart, names
// left-aligned and numbers right-aligned by the width they take on a
// terminal. Every line ends with a line feed. The unscored follow after an
// empty line, under "Nehodnoceno:", one a line.
std::string StandingsText(const std::vector<StandingsPlace>& places,
                          const std::vector<UnscoredParticipant>& unscored = {});

}  // namespace rally::standings
