// The lines of a route file, before any station is looked up in the map.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rally/routes/route_errors.h"
#include "rally/routes/route_file.h"

namespace rally::routes {

// A piece of the file's text (blanks around it trimmed) and where it starts:
// its line from 1, its byte offset in that line and its column in
// characters from 1. Views into the text.
struct PlacedText {
  std::string_view Text;
  std::size_t Line = 0;
  std::string_view LineText;
  std::size_t Offset = 0;
  std::size_t CharacterColumn = 1;

  std::size_t Column() const { return CharacterColumn; }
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

// The fault of a text that is not UTF-8, at its first malformed byte.
std::optional<RouteError> NotUtf8Fault(std::string_view text);

// Splits the text into its items, which point into `text`; faults of form
// go to `errors`. Text that is not UTF-8 is its NotUtf8Fault alone, no item.
RouteSyntax ReadRouteSyntax(std::string_view text, RouteErrors& errors);

// The same for text known to be UTF-8, which NotUtf8Fault has passed.
RouteSyntax ReadUtf8RouteSyntax(std::string_view utf8, RouteErrors& errors);

// The same, with the faults kept given in `errors` (their FileName left
// empty) as RouteErrors::Take gives them.
RouteSyntax ReadRouteSyntax(std::string_view text, std::vector<RouteError>& errors);

}  // namespace rally::routes
