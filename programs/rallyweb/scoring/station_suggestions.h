// The stations a participant may mean while typing into a station field:
// those whose name or abbreviation begins with the text typed (or has a
// word that does), case, blanks and accents forgiven, and those whose
// number begins with it. Built once for the map; safe from any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rally/map/map_file.h"

namespace rally::web {

struct SuggestedStation {
  std::uint16_t Number = 0;
  std::string Name;          // UTF-8
  std::string Abbreviation;  // UTF-8
  // What to write in a route for this station: its name, or its
  // abbreviation, or its number, the first that names it alone.
  std::string Written;
};

class StationSuggestions {
 public:
  explicit StationSuggestions(const StationTable& map);

  // At most `limit`, those that begin with the text first, then by number.
  std::vector<SuggestedStation> For(std::string_view typed, std::size_t limit) const;

 private:
  struct Entry {
    SuggestedStation Station;
    std::vector<std::string> Whole;  // accent-free keys of the name and the abbreviation
    std::vector<std::string> Words;  // of the same from each later word on
  };
  std::vector<Entry> entries_;
};

}  // namespace rally::web
