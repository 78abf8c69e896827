// Which of many texts lie within a slip of the keyboard of a given one: a
// character missing, one too many, one mistyped, two swapped, or one missing
// and another too many. Each text and each text less one character is kept
// in a sorted table, so a lookup costs a few searches in it whatever the
// number of texts, never a comparison with each of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rally::routes {

struct KeyedStations {
  std::string Key;  // UTF-8, as AccentFreeKey makes it
  std::vector<std::uint16_t> Stations;
};

class NearKeys {
 public:
  explicit NearKeys(std::vector<KeyedStations> keys);

  // The stations whose keys are nearest to `key` by edit distance, at most
  // `most`, nearest first and then by number. Short keys allow fewer edits:
  // none for one or two characters, one up to five, two beyond.
  std::vector<std::uint16_t> Near(std::string_view key, std::size_t most) const;

 private:
  std::vector<std::u32string> keys_;                  // each key's characters
  std::vector<std::vector<std::uint16_t>> stations_;  // keys_[k]'s stations
  // A 32-bit hash of each variant and its key, sorted: a hash shared by
  // chance only costs a comparison, and 8 bytes a variant keep the table of
  // a 65,535-station map at some 12 MB.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> variants_;
  std::size_t longest_ = 0;
};

// The edit distance of two texts, a swap of two neighbours counting as one
// edit (the optimal string alignment distance).
std::size_t EditDistance(std::u32string_view a, std::u32string_view b);

}  // namespace rally::routes
