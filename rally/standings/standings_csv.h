// The standings as CSV for spreadsheets (vysledky.csv): UTF-8, a header row,
// commas between fields, CR LF line ends.
#pragma once

#include <string>
#include <vector>

#include "rally/standings/standings.h"
#include "rally/standings/unscored.h"

namespace rally::standings {

// A field with a comma, a quote or a line end is quoted, its quotes
// doubled. A name that a spreadsheet would take for a formula (it begins
// with =, +, -, @, a tab or a carriage return) gets an apostrophe before it
// and stays text. The last column, "Chyba", is empty for the scored; each
// unscored participant follows them with "Nehodnoceno" for the rank, the
// name, no figures, and the file with its first error there.
std::string StandingsCsv(const std::vector<StandingsPlace>& places,
                         const std::vector<UnscoredParticipant>& unscored = {});

}  // namespace rally::standings
