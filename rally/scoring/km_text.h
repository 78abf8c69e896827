// The kilometre text of the ride lines on screen and in the ride report.
#pragma once

#include <cstdint>
#include <string>

namespace rally::scoring {

// "  35 km   " when both agree, else the counted km and the full km in
// parentheses, cut to 10 characters. Each number shows at most its first
// four digits.
std::string KmText(std::uint32_t km, std::uint32_t countedKm);

}  // namespace rally::scoring
