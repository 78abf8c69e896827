/*
 * Sorts a copy of the links so that those joining the same two stations lie side by side, then
 * cuts it into one LinkPair per run. The spans point into sorted_, so it must not change after the
 * constructor, and a pair's links last only as long as the LinkPairs object.
 */
#include "rally/map_checks/link_pairs.h"

#include <algorithm>
#include <tuple>

namespace rally {

namespace {

// Links 7 to 3 and 3 to 7 both start with (3, 7) and so meet; the third part puts 3's links first.
auto PairKey(const MapLink& link) {
  return std::make_tuple(std::min(link.From, link.To), std::max(link.From, link.To), link.From,
                         link.Direction);
}

}  // namespace

std::span<const MapLink> LinkPair::From(std::uint16_t from) const {
  const auto first = std::find_if(Links.begin(), Links.end(),
                                  [&](const MapLink& link) { return link.From == from; });
  // One station's links are contiguous, so the first foreign one ends them; a station without
  // links gets an empty span.
  const auto last =
      std::find_if(first, Links.end(), [&](const MapLink& link) { return link.From != from; });
  return {first, last};
}

LinkPairs::LinkPairs(const std::vector<MapLink>& links) : sorted_(links) {
  std::sort(sorted_.begin(), sorted_.end(),
            [](const MapLink& a, const MapLink& b) { return PairKey(a) < PairKey(b); });
  for (std::size_t begin = 0; begin < sorted_.size();) {
    const MapLink& first = sorted_[begin];
    const std::uint16_t low = std::min(first.From, first.To), high = std::max(first.From, first.To);
    std::size_t end = begin + 1;
    while (end < sorted_.size() && std::min(sorted_[end].From, sorted_[end].To) == low &&
           std::max(sorted_[end].From, sorted_[end].To) == high)
      ++end;
    pairs_.push_back({low, high, std::span<const MapLink>(sorted_).subspan(begin, end - begin)});
    begin = end;
  }
}

const LinkPair* LinkPairs::Find(std::uint16_t a, std::uint16_t b) const {
  const std::uint16_t low = std::min(a, b), high = std::max(a, b);
  const auto it = std::lower_bound(
      pairs_.begin(), pairs_.end(), std::make_pair(low, high),
      [](const LinkPair& pair, const std::pair<std::uint16_t, std::uint16_t>& key) {
        return std::make_pair(pair.Low, pair.High) < key;
      });
  // The search may stop at the next higher pair.
  if (it == pairs_.end() || it->Low != low || it->High != high) return nullptr;
  return &*it;
}

}  // namespace rally
