// The ride report file: one line per closed ride, then the totals, as
// Kamenický text with CR LF line ends.
#pragma once

#include <string>

#include "rally/scoring/participant.h"

namespace rally::scoring {

// The report's bytes, as the file holds them. Only closed rides are written
// (legs of an open ride are left out); the points are those of the rides,
// without the bonus.
std::string RideReportText(const Participant& participant);

}  // namespace rally::scoring
