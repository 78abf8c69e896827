// The standings as CSV for spreadsheets (vysledky.csv): UTF-8, a header row,
// commas between fields, CR LF line ends.
#pragma once

#include <string>
#include <vector>

#include "rally/standings/standings.h"

namespace rally::standings {

// A field with a comma, a quote or a line end is quoted, its quotes
// doubled. A name that a spreadsheet would take for a formula (it begins
// with =, +, -, @, a tab or a carriage return) gets an apostrophe before it
// and stays text.
std::string StandingsCsv(const std::vector<StandingsPlace>& places);

}  // namespace rally::standings
