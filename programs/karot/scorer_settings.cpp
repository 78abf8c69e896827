#include "programs/karot/scorer_settings.h"

#include "common/kamenicky.h"
#include "common/numbers.h"

namespace rally::scorer {

namespace {

constexpr std::size_t kStartNumberMaxChars = 8;

// The start switch "/Sxx": characters 3 to 10 as a whole number.
std::optional<std::uint16_t> StartSwitchStation(const std::string& upper) {
  if (upper.size() < 3) return std::nullopt;
  const auto number = ParseWholeNumber(std::string_view(upper).substr(2, kStartNumberMaxChars));
  if (!number) return std::nullopt;
  return static_cast<std::uint16_t>(static_cast<std::uint64_t>(*number) & 0xFFFF);
}

// Applies one switch; false when it is not one we know.
bool ApplySwitch(const std::string& upper, ScorerSettings& settings) {
  bool accepted = true;
  if (upper == "/U+") {
    settings.SaveRides = true;
    settings.SaveSwitchGiven = true;
  } else if (upper == "/U-") {
    settings.SaveRides = false;
    settings.SaveSwitchGiven = true;
  } else if (upper == "/CB") {
    settings.ColourMode = false;
  } else if (upper == "/B-") {
    settings.AskBonus = false;
  } else {
    accepted = false;
  }
  if (upper.size() >= 2 && upper[1] == 'S') {
    const auto station = StartSwitchStation(upper);
    if (!station) return false;
    settings.FixedStartStation = *station;
    settings.FixedStartGiven = true;
    accepted = true;
  }
  return accepted;
}

}  // namespace

std::optional<ScorerSettings> ParseCommandLine(const std::vector<std::string>& parameters) {
  ScorerSettings settings;
  for (const std::string& parameter : parameters) {
    const std::string upper = AsciiUpper(parameter);
    // A second "/" makes a path of it: on this system an absolute file
    // name begins with "/" too, and no switch holds one.
    const bool isSwitch =
        !upper.empty() && upper.front() == '/' && upper.find('/', 1) == std::string::npos;
    if (isSwitch) {
      if (!ApplySwitch(upper, settings)) return std::nullopt;
    } else if (!settings.FileNameGiven) {
      // Kept as typed: the loader tries this form first, then upper case.
      settings.MapFileName = parameter;
      settings.FileNameGiven = true;
    } else {
      return std::nullopt;
    }
  }
  return settings;
}

}  // namespace rally::scorer
