// The scorer's settings and the command line that sets them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rally::scorer {

struct ScorerSettings {
  // The name as the user gave it: command-line bytes as they stand, or a
  // typed Kamenický name already turned into the OS form.
  std::string MapFileName;
  bool FileNameGiven = false;
  bool SaveRides = false;
  bool SaveSwitchGiven = false;
  bool ColourMode = true;
  bool AskBonus = true;
  std::uint16_t FixedStartStation = 0;
  bool FixedStartGiven = false;
};

// Reads the parameters (program name not included) into default settings;
// nothing when a parameter is not accepted and the usage message is due.
std::optional<ScorerSettings> ParseCommandLine(const std::vector<std::string>& parameters);

}  // namespace rally::scorer
