// A participant whose route file has an error: listed apart from the
// standings, so that nobody disappears from them without a word.
#pragma once

#include <string>
#include <string_view>

namespace rally::standings {

inline constexpr std::string_view kUnscoredHeading = "Nehodnoceno";

struct UnscoredParticipant {
  std::string Name;   // UTF-8, printable; empty when the file gives none
  std::string File;   // the route file's name without its folder
  std::string Error;  // the first error: "řádek 4, sloupec 5: ..." or the whole file's
};

// "petr.trasa, řádek 4, sloupec 5: ..."
inline std::string UnscoredFault(const UnscoredParticipant& p) {
  return p.File + (p.Error.starts_with("řádek ") ? ", " : ": ") + p.Error;
}

// "Petr – petr.trasa, řádek 4, sloupec 5: ..." (without a name: the fault).
inline std::string UnscoredLine(const UnscoredParticipant& p) {
  return (p.Name.empty() ? std::string() : p.Name + " – ") + UnscoredFault(p);
}

}  // namespace rally::standings
