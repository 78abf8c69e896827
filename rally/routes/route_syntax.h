// The lines of a route file, before any station is looked up in the map.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rally/routes/route_file.h"

namespace rally::routes {

// A piece of the file's text (blanks around it trimmed) and where it starts:
// its line from 1 and its byte offset in that line. Views into the text.
struct PlacedText {
  std::string_view Text;
  std::size_t Line = 0;
  std::string_view LineText;
  std::size_t Offset = 0;

  // The column in characters, from 1; counted only for a message.
  std::size_t Column() const;
};

struct RideSyntax {
  scoring::TrainKind Train = scoring::TrainKind::Stopping;
  PlacedText ClassWord;             // "Os", "Sp" or "R" as written
  std::vector<PlacedText> Entries;  // the stations, each as written
};

struct RouteSyntax {
  std::optional<PlacedText> Name;
  std::optional<PlacedText> Start;
  std::optional<PlacedText> Bonus;
  std::vector<RideSyntax> Rides;
};

// Splits the text into its items, which point into `text`; faults of form
// go to `errors` (their FileName left empty).
RouteSyntax ReadRouteSyntax(std::string_view text, std::vector<RouteError>& errors);

}  // namespace rally::routes
