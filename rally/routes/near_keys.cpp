/*
 * Finds stored keys that differ from a written key by a few slips. The constructor files each key
 * under the hashes of its text and of the text with one character left out. Near makes the same
 * variants of the written key, takes keys with a shared hash as candidates and confirms them by
 * EditDistance. So "abcd" and "abxd" meet at "abd"; keys that share no hash are not compared.
 */
#include "rally/routes/near_keys.h"

#include <algorithm>
#include <functional>

#include "common/utf8.h"

namespace rally::routes {

namespace {

// Lengths and distances count code points, not bytes. The loop advances by Length, which must be
// at least 1 for it to end.
std::u32string Characters(std::string_view utf8) {
  std::u32string characters;
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Char c = DecodeUtf8(utf8.substr(i));
    characters.push_back(c.What == Utf8Char::Kind::Character ? c.Code : U'\uFFFD');
    i += c.Length;
  }
  return characters;
}

std::uint32_t Hash(std::u32string_view text) {
  const std::size_t hash = std::hash<std::u32string_view>{}(text);
  return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

// The text itself, then the text without each of its characters; a run of
// one character gives one variant, not one for each of its characters.
template <typename Visit>
void ForEachVariant(const std::u32string& text, Visit visit) {
  visit(std::u32string_view(text));
  std::u32string less;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (k > 0 && text[k] == text[k - 1]) continue;
    less.assign(text, 0, k);
    less.append(text, k + 1);
    visit(std::u32string_view(less));
  }
}

// Takes the length of the written key: 2 characters must match exactly, 3 to 5 may differ by one
// edit, 6 or more by two.
std::size_t AllowedEdits(std::size_t length) {
  if (length <= 2) return 0;
  return length <= 5 ? 1 : 2;
}

}  // namespace

// Inserting, deleting or changing a character costs 1, and so does swapping two neighbours: "abcd"
// to "acbd" is 1, not 2.
std::size_t EditDistance(std::u32string_view a, std::u32string_view b) {
  // Three rows of the table: two back for a swap.
  std::vector<std::size_t> before(b.size() + 1), previous(b.size() + 1), row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      row[j] = std::min({previous[j] + 1, row[j - 1] + 1, previous[j - 1] + change});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        row[j] = std::min(row[j], before[j - 2] + 1);
    }
    // After both swaps `before` holds row i - 1, `previous` row i, and `row` the oldest one, to be
    // overwritten. Hence the result is read from `previous`, also when `a` is empty.
    std::swap(before, previous);
    std::swap(previous, row);
  }
  return previous[b.size()];
}

NearKeys::NearKeys(std::vector<KeyedStations> keys) {
  keys_.reserve(keys.size());
  stations_.reserve(keys.size());
  for (std::size_t k = 0; k < keys.size(); ++k) {
    keys_.push_back(Characters(keys[k].Key));
    stations_.push_back(std::move(keys[k].Stations));
    longest_ = std::max(longest_, keys_.back().size());
    ForEachVariant(keys_.back(), [&](std::u32string_view variant) {
      variants_.emplace_back(Hash(variant), static_cast<std::uint32_t>(k));
    });
  }
  // The binary search in Near needs this order.
  std::sort(variants_.begin(), variants_.end());
}

std::vector<std::uint16_t> NearKeys::Near(std::string_view key, std::size_t most) const {
  const std::u32string written = Characters(key);
  // A key one character longer than the longest can still lose it.
  if (written.empty() || written.size() > longest_ + 1) return {};
  std::vector<std::uint32_t> found;
  ForEachVariant(written, [&](std::u32string_view variant) {
    const std::uint32_t hash = Hash(variant);
    // Index 0 makes the lowest possible pair for this hash, so the search lands on its first
    // entry.
    auto it = std::lower_bound(variants_.begin(), variants_.end(),
                               std::pair<std::uint32_t, std::uint32_t>(hash, 0));
    for (; it != variants_.end() && it->first == hash; ++it) found.push_back(it->second);
  });
  // One key is often reached through several variants; this leaves it once.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());

  const std::size_t allowed = AllowedEdits(written.size());
  std::vector<std::pair<std::size_t, std::uint16_t>> near;  // distance, station
  for (const std::uint32_t k : found) {
    const std::size_t distance = EditDistance(written, keys_[k]);
    if (distance > allowed) continue;  // a hash that only looks alike, or too far
    for (const std::uint16_t station : stations_[k]) near.emplace_back(distance, station);
  }
  // Nearest first, then by station number. A station listed under several keys keeps its nearest
  // place, as the loop below skips its later entries.
  std::sort(near.begin(), near.end());
  std::vector<std::uint16_t> stations;
  for (const auto& [distance, station] : near) {
    if (stations.size() == most) break;
    if (std::find(stations.begin(), stations.end(), station) == stations.end())
      stations.push_back(station);
  }
  return stations;
}

}  // namespace rally::routes
