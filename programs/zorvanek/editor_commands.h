// Commands and help contexts of the map editor.
#pragma once

#include <cstdint>

namespace rally::editor {

inline constexpr std::uint16_t cmEditMap = 111;
inline constexpr std::uint16_t cmOtherFile = 113;

inline constexpr std::uint16_t cmSaveMap = 2222;
inline constexpr std::uint16_t cmNewStation = 2223;
inline constexpr std::uint16_t cmNextStation = 2224;
inline constexpr std::uint16_t cmPrevStation = 2225;
inline constexpr std::uint16_t cmGoToNeighbour = 2226;

inline constexpr std::uint16_t hcStationDialog = 999;

}  // namespace rally::editor
