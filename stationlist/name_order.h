// Stations in the byte order of their names, the order of the station list.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/station_record.h"

namespace rally {

// A station and its name, kept together and small so that sorting reads
// one compact table.
struct NamedStation {
  std::uint16_t Number = 0;
  std::uint8_t Length = 0;  // at most kNameMax
  std::array<char, kNameMax> Chars{};

  NamedStation() = default;
  NamedStation(std::uint16_t number, std::string_view name);
  std::string_view Name() const { return {Chars.data(), Length}; }
};

// The positions in `stations` in the order of the names, byte by byte as
// unsigned values, a proper prefix before the longer name and equal names
// in the order given. A radix sort: the cost grows with the bytes of the
// names, never with a count of comparisons.
std::vector<std::uint16_t> NameOrder(const std::vector<NamedStation>& stations);

}  // namespace rally
