// The listed stations, kept apart by the first byte of their names as they
// come, so that sorting the list is sorting its parts, one after another,
// with room for the largest part only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "programs/stationlist/name_order.h"

namespace rally {

class StationsByName {
 public:
  // Room for this many more, taken at once.
  void Reserve(std::size_t stations);
  // Inline: it is called for every station of a map.
  void Add(const ListedStation& station) {
    Part& part = parts_[station.Byte(0)];
    const std::size_t inBlock = part.Count % kBlock;
    if (inBlock == 0) StartBlock(part);
    slots_[std::size_t{part.LastBlock} * kBlock + inBlock] = station;
    ++part.Count;
  }

  // Hands out every station in the order of the list, a part at a time:
  // all those whose names begin with the same byte (the empty name with
  // the byte 0), parts in the order of that byte; stops when `take`
  // returns false.
  void ForEachPart(const std::function<bool(std::span<const ListedStation>)>& take) const;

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

  // Gives the part a new last block.
  void StartBlock(Part& part);
  // Room for `blocks` blocks in all, those in use kept.
  void GrowTo(std::size_t blocks);

  std::array<Part, 256> parts_{};
  // kBlock stations a block; slots are filled as stations come, so the
  // room is not cleared first.
  std::unique_ptr<ListedStation[]> slots_;
  std::size_t blockRoom_ = 0;
  std::vector<std::uint32_t> nextBlock_;  // per block in use, the next of its part
};

}  // namespace rally
