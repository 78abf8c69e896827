#include "stationlist/stations_by_name.h"

#include <algorithm>

#include "common/prefault.h"

namespace rally {

namespace {

// A table of `count` stations with its pages mapped in at once.
std::vector<ListedStation> PrefaultedTable(std::size_t count) {
  std::vector<ListedStation> table;
  table.reserve(count);
  PrefaultForWriting(table.data(), count * sizeof(ListedStation));
  table.resize(count);
  return table;
}

}  // namespace

void StationsByName::Reserve(std::size_t stations) {
  // Every part may leave its last block part-filled; those pages are only
  // touched when used.
  const std::size_t blocks = (stations + kBlock - 1) / kBlock + parts_.size();
  blocks_.reserve(blocks_.size() + blocks * kBlock);
  PrefaultForWriting(blocks_.data() + blocks_.size(), stations * sizeof(ListedStation));
  nextBlock_.reserve(nextBlock_.size() + blocks);
}

void StationsByName::Add(const ListedStation& station) {
  Part& part = parts_[station.Byte(0)];
  const std::size_t inBlock = part.Count % kBlock;
  if (inBlock == 0) {
    const auto block = static_cast<std::uint32_t>(nextBlock_.size());
    nextBlock_.push_back(kNoBlock);
    blocks_.resize(blocks_.size() + kBlock);
    (part.Count == 0 ? part.FirstBlock : nextBlock_[part.LastBlock]) = block;
    part.LastBlock = block;
  }
  blocks_[part.LastBlock * kBlock + inBlock] = station;
  ++part.Count;
}

void StationsByName::ForEachPart(
    const std::function<void(std::span<const ListedStation>)>& take) const {
  std::size_t largest = 0;
  for (const Part& part : parts_) largest = std::max(largest, part.Count);
  std::vector<ListedStation> stations = PrefaultedTable(largest);
  std::vector<ListedStation> scratch = PrefaultedTable(largest);
  for (const Part& part : parts_) {
    if (part.Count == 0) continue;
    ListedStation* out = stations.data();
    std::size_t left = part.Count;
    for (std::uint32_t block = part.FirstBlock; left > 0; block = nextBlock_[block]) {
      const std::size_t count = std::min(left, kBlock);
      out = std::copy_n(blocks_.begin() + block * kBlock, count, out);
      left -= count;
    }
    const std::span<ListedStation> sorted(stations.data(), part.Count);
    SortByName(sorted, std::span(scratch.data(), part.Count));
    take(sorted);
  }
}

}  // namespace rally
