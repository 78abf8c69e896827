// Small maps for the model's tests.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rally/map/map_file.h"

namespace rally::scoring::testing {

inline constexpr Direction kNorth = Direction::North, kEast = Direction::East,
                           kSouthEast = Direction::SouthEast, kSouth = Direction::South,
                           kWest = Direction::West;

// 1 Praha (PHA) -E35- 2 Kolín (KO) -E20- 3 Brno -E7- 4 Jihlava (JI); Kolín's
// north has a neighbour but 0 km, Brno's south leads to 600 (beyond the
// table) and its south-east to station 0.
StationTable SampleMap();

// Stations "S1", "S2", ... linked east-west, each link `km` long.
StationTable LineMap(std::size_t count, std::uint8_t km);

}  // namespace rally::scoring::testing
