// The links of a map as the drawing and the checks see them: each neighbour
// slot that names another station of the map.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rally/map/map_file.h"

namespace rally {

// One neighbour slot of station From that names station To.
struct MapLink {
  std::uint16_t From = 0;
  rally::Direction Direction = rally::Direction::North;
  std::uint16_t To = 0;
  std::uint8_t DistanceKm = 0;

  bool operator==(const MapLink&) const = default;
};

// Every slot of stations 1..N that names another station 1..N, in station
// and slot order. A slot naming the station itself is not a way anywhere.
std::vector<MapLink> CollectLinks(const StationTable& table);

// Slots naming a number the map does not have (above N), in the same order.
std::vector<MapLink> CollectDanglingLinks(const StationTable& table);

}  // namespace rally
