// The links of a map grouped by the two stations they join, whichever named
// the other: the drawing draws one line per pair and the checks judge a pair
// by all its slots together.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "rally/map_checks/map_links.h"

namespace rally {

struct LinkPair {
  std::uint16_t Low = 0;
  std::uint16_t High = 0;
  std::span<const MapLink> Links;  // Low's slots first, then High's, each in slot order

  // The slots of `from` that name the other station of the pair.
  std::span<const MapLink> From(std::uint16_t from) const;
};

class LinkPairs {
 public:
  explicit LinkPairs(const std::vector<MapLink>& links);
  LinkPairs(const LinkPairs&) = delete;
  LinkPairs& operator=(const LinkPairs&) = delete;

  // In the order of (Low, High).
  const std::vector<LinkPair>& Pairs() const { return pairs_; }
  // The pair of two stations, or none.
  const LinkPair* Find(std::uint16_t a, std::uint16_t b) const;

 private:
  std::vector<MapLink> sorted_;
  std::vector<LinkPair> pairs_;
};

}  // namespace rally
