// Where the outputs of a run go.
#pragma once

#include <string>
#include <string_view>

namespace rally::vysledky {

inline constexpr std::string_view kStandingsCsvName = "vysledky.csv";
inline constexpr std::string_view kStandingsHtmlName = "vysledky.html";
inline constexpr std::string_view kRideReportSuffix = ".jizdy.txt";

// The ride report's name for a route file: its name without folder and
// without its last extension, then ".jizdy.txt" ("trasy/jana.trasa" gives
// "jana.jizdy.txt").
std::string RideReportName(std::string_view routeFile);

// The name inside the output folder.
std::string InFolder(const std::string& folder, std::string_view name);

}  // namespace rally::vysledky
