// The ride report: the participant's rides and totals as a Kamenický text
// file with CR LF line ends, and the dialogue that names the file.
#pragma once

#include <string>

#include "scorer/scorer_state.h"

namespace rally::scorer {

// The report's bytes. Every leg must belong to a closed ride.
std::string RideReportText(const Scorer& scorer);

// With save rides on, asks for a file name and writes the report there;
// an empty name writes nothing. Asks again until one of the two happens.
void WriteRideReport(Scorer& scorer);

}  // namespace rally::scorer
