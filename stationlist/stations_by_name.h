// The listed stations, kept apart by the first byte of their names as they
// come, so that sorting the list is sorting its parts, one after another,
// with room for the largest part only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "stationlist/name_order.h"

namespace rally {

class StationsByName {
 public:
  // Room for this many more, taken at once.
  void Reserve(std::size_t stations);
  void Add(const ListedStation& station);

  // Hands out every station in the order of the list, a part at a time:
  // all those whose names begin with the same byte (the empty name with
  // the byte 0), parts in the order of that byte.
  void ForEachPart(const std::function<void(std::span<const ListedStation>)>& take) const;

 private:
  // A part is a chain of blocks of this many stations in one table; the
  // last block of each part is filled as its stations come.
  static constexpr std::size_t kBlock = 64;
  static constexpr std::uint32_t kNoBlock = UINT32_MAX;

  struct Part {
    std::uint32_t FirstBlock = kNoBlock;
    std::uint32_t LastBlock = kNoBlock;
    std::size_t Count = 0;
  };

  std::array<Part, 256> parts_{};
  std::vector<ListedStation> blocks_;     // kBlock stations a block
  std::vector<std::uint32_t> nextBlock_;  // per block, the next of its part
};

}  // namespace rally
