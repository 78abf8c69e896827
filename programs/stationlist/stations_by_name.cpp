#include "programs/stationlist/stations_by_name.h"

#include <algorithm>
#include <utility>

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

void StationsByName::GrowTo(std::size_t blocks) {
  auto slots = std::make_unique_for_overwrite<ListedStation[]>(blocks * kBlock);
  std::copy_n(slots_.get(), nextBlock_.size() * kBlock, slots.get());
  slots_ = std::move(slots);
  blockRoom_ = blocks;
}

void StationsByName::Reserve(std::size_t stations) {
  // Every part may leave its last block part-filled; those pages are only
  // touched when used.
  const std::size_t blocks = nextBlock_.size() + (stations + kBlock - 1) / kBlock + parts_.size();
  if (blocks > blockRoom_) GrowTo(blocks);
  nextBlock_.reserve(blocks);
  PrefaultForWriting(slots_.get() + nextBlock_.size() * kBlock, stations * sizeof(ListedStation));
}

void StationsByName::StartBlock(Part& part) {
  if (nextBlock_.size() == blockRoom_) GrowTo(std::max<std::size_t>(2 * blockRoom_, 16));
  const auto block = static_cast<std::uint32_t>(nextBlock_.size());
  nextBlock_.push_back(kNoBlock);
  (part.Count == 0 ? part.FirstBlock : nextBlock_[part.LastBlock]) = block;
  part.LastBlock = block;
}

void StationsByName::ForEachPart(
    const std::function<bool(std::span<const ListedStation>)>& take) const {
  std::size_t largest = 0;
  for (const Part& part : parts_) largest = std::max(largest, part.Count);
  std::vector<ListedStation> stations = PrefaultedTable(largest);
  std::vector<ListedStation> scratch = PrefaultedTable(largest);
  for (const Part& part : parts_) {
    if (part.Count == 0) continue;
    // The part's blocks one after another; all begin with the part's byte,
    // so the sort starts at the second.
    ListedStation* out = stations.data();
    std::size_t left = part.Count;
    for (std::uint32_t block = part.FirstBlock; left > 0; block = nextBlock_[block]) {
      const std::size_t count = std::min(left, kBlock);
      out = std::copy_n(slots_.get() + std::size_t{block} * kBlock, count, out);
      left -= count;
    }
    const std::span sorted(stations.data(), part.Count);
    SortByName(sorted, std::span(scratch.data(), part.Count), 1);
    if (!take(sorted)) return;
  }
}

}  // namespace rally
