/*
 * Stations lie in one table of 64-station blocks, chained by block number into one part per first
 * byte. StartBlock extends a chain, and GrowTo moves the table when no block is free. ForEachPart
 * distributes each part by second byte, sorts the groups further and hands the part on.
 */
#include "stationlist/stations_by_name.h"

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

// Copies the blocks in use, so `blocks` must not be below their number. Chains hold block numbers
// and stay valid; pointers into the old table do not.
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

// Must run before Count goes up for the new station: a Count of 0 makes this the chain's first
// block, otherwise it is linked behind LastBlock.
void StationsByName::StartBlock(Part& part) {
  if (nextBlock_.size() == blockRoom_) GrowTo(std::max<std::size_t>(2 * blockRoom_, 16));
  const auto block = static_cast<std::uint32_t>(nextBlock_.size());
  nextBlock_.push_back(kNoBlock);
  (part.Count == 0 ? part.FirstBlock : nextBlock_[part.LastBlock]) = block;
  part.LastBlock = block;
}

template <class Visit>
void StationsByName::ForEachOf(const Part& part, Visit visit) const {
  std::size_t left = part.Count;
  // The count ends the walk, not kNoBlock, so every block but the last must be full: 150 stations
  // are read as 64, 64 and 22.
  for (std::uint32_t block = part.FirstBlock; left > 0; block = nextBlock_[block]) {
    const ListedStation* const first = slots_.get() + std::size_t{block} * kBlock;
    const std::size_t count = std::min(left, kBlock);
    for (std::size_t k = 0; k < count; ++k) visit(first[k]);
    left -= count;
  }
}

void StationsByName::ForEachPart(
    const std::function<bool(std::span<const ListedStation>)>& take) const {
  std::size_t largest = 0;
  for (const Part& part : parts_) largest = std::max(largest, part.Count);
  std::vector<ListedStation> stations = PrefaultedTable(largest);
  std::vector<ListedStation> scratch = PrefaultedTable(largest);
  for (const Part& part : parts_) {
    if (part.Count == 0) continue;
    // The first byte is the part's: from the blocks the stations go
    // straight into order by their second, then each group is sorted on.
    std::array<std::uint32_t, 256> size{};
    ForEachOf(part, [&](const ListedStation& station) { ++size[station.Byte(1)]; });
    std::array<std::uint32_t, 256> next;
    // Running sums give each group's start: sizes 2, 0, 3 give 0, 2, 2. Filling in chain order
    // keeps stations with equal second bytes in chain order.
    for (std::uint32_t d = 0, at = 0; d < 256; at += size[d++]) next[d] = at;
    ForEachOf(part,
              [&](const ListedStation& station) { stations[next[station.Byte(1)]++] = station; });
    std::size_t at = 0;
    for (const std::uint32_t groupSize : size) {
      if (groupSize > 1)
        SortByName(std::span(stations.data() + at, groupSize),
                   std::span(scratch.data() + at, groupSize), 2);
      at += groupSize;
    }
    // The next part overwrites the same table, so the span holds good only during the call.
    if (!take(std::span(stations.data(), part.Count))) return;
  }
}

}  // namespace rally
