// Finding a station of the map as a person writes it in a route file: by its
// number, its name or its abbreviation.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rally/map/map_file.h"
#include "rally/routes/near_keys.h"

namespace rally::routes {

struct StationMatch {
  enum class Kind { Found, Unknown, Ambiguous, NoSuchNumber };
  Kind Result = Kind::Unknown;
  std::uint16_t Station = 0;  // when Found
  // When Ambiguous: every station that fits, in order.
  std::vector<std::uint16_t> Candidates{};
};

// An index of the map's stations 1..N. A text of digits only is a station
// number; any other text is compared with every name and abbreviation by its
// comparison key (same letters; case and blanks do not count). A text that
// fits more than one station is ambiguous, even when one of them fits by name
// and another by abbreviation. Holds a reference to the map, which must
// outlive it. Remembers each text it was asked about, so it is not for use
// from two threads at once.
class StationIndex {
  // Texts are looked up as views, without a copy.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  template <typename Value>
  using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

 public:
  explicit StationIndex(const StationTable& map);

  const StationTable& Map() const { return map_; }
  const StationMatch& Find(std::string_view written) const;

  // The stations a text that fits none may have meant: the nearest by
  // name or abbreviation, case, blanks and accents forgiven (see NearKeys),
  // at most `most`. The first call builds a table of the names' variants.
  std::vector<std::uint16_t> Suggestions(std::string_view written, std::size_t most = 3) const;

  // The station's name in UTF-8, for messages; "stanice N" when it has none.
  std::string DisplayName(std::uint16_t station) const;

  // How many texts it remembers, and forgetting them: a long-lived index
  // (a server's) is asked ever new texts. Not while a match found is used.
  std::size_t RememberedTexts() const { return asked_.size(); }
  void ForgetTexts() { asked_.clear(); }

 private:
  StationMatch Look(std::string_view written) const;

  const StationTable& map_;
  TextMap<std::vector<std::uint16_t>> byKey_;
  TextMap<std::vector<std::uint16_t>> byAccentFreeKey_;
  mutable TextMap<StationMatch> asked_;
  mutable std::unique_ptr<const NearKeys> near_;
};

}  // namespace rally::routes
