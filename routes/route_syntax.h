// The lines of a route file, before any station is looked up in the map.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "routes/route_file.h"

namespace rally::routes {

// A piece of text with the place where it starts (line and column from 1).
struct PlacedText {
  std::string Text;  // UTF-8, blanks around it trimmed
  std::size_t Line = 0;
  std::size_t Column = 0;
};

struct RideSyntax {
  TrainKind Train = TrainKind::Stopping;
  PlacedText ClassWord;             // "Os", "Sp" or "R" as written
  std::vector<PlacedText> Entries;  // the stations, each as written
};

struct RouteSyntax {
  std::optional<PlacedText> Name;
  std::optional<PlacedText> Start;
  std::optional<PlacedText> Bonus;
  std::vector<RideSyntax> Rides;
  std::size_t LineCount = 0;
};

// Splits the text into its items; faults of form go to `errors` (their
// FileName left empty).
RouteSyntax ReadRouteSyntax(std::string_view text, std::vector<RouteError>& errors);

}  // namespace rally::routes
