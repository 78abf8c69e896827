// Route files: a participant's route written by a person in a text editor,
// read against a map into the participant's rides.
//
//   # comments run from # to the end of the line
//   Jméno: Jana Nováková
//   Start: Praha hl. n.
//   Os: Úvaly, Český Brod, Pečky, Kolín
//   Sp: Přelouč, Pardubice hl. n.
//   R: Hradec Králové hl.n.
//   Bonifikace: 10
//
// UTF-8, one participant a file. Each ride line names its train class (Os,
// Sp, R) and the stations reached one link after another from where the
// previous ride ended; it may name its own first station too. A line that
// ends with a comma goes on on the next line. A station is its number, its
// name or its abbreviation (case and blanks do not count). A step from A to B
// follows a link that A's own record holds towards B (the first direction,
// north first, whose distance is not 0), as the scorer's direction keys do; a
// link that only B's record holds is reported as a fault of the map.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rally/map/map_file.h"
#include "rally/routes/station_index.h"
#include "rally/routes/text_encoding.h"
#include "rally/scoring/train_kind.h"

namespace rally::routes {

inline constexpr std::size_t kMaxRouteLegs = 250;

struct RouteRide {
  scoring::TrainKind Train = scoring::TrainKind::Stopping;
  // The station the ride starts from, then each station reached.
  std::vector<std::uint16_t> Stations;
  // Directions[k] is the link of Stations[k] that leads to Stations[k + 1].
  std::vector<Direction> Directions;
};

struct ParticipantRoute {
  std::string Name;  // UTF-8, as written
  std::uint16_t StartStation = 0;
  std::vector<RouteRide> Rides;
  std::int64_t Bonus = 0;
};

// A fault with its place; Line and Column count from 1 (Column in
// characters), both 0 for a fault of the whole file.
struct RouteError {
  std::string FileName;
  std::size_t Line = 0;
  std::size_t Column = 0;
  std::string Message;  // Czech, UTF-8

  // "jana.trasa, řádek 4, sloupec 12: Kolín a Pardubice hl. n. nejsou spojeny."
  std::string Text() const;
  // "řádek 4, sloupec 12: Kolín a Pardubice hl. n. nejsou spojeny.", or the
  // message alone for one of the whole file.
  std::string TextWithoutFile() const;
};

// A participant's name is at most so many characters long.
inline constexpr std::size_t kMaxNameCharacters = 100;

// Either a route (no errors) or the errors in the order of the file: the
// first kShownRouteErrors of them, then one that counts the rest.
struct RouteFileResult {
  std::optional<ParticipantRoute> Route;
  std::vector<RouteError> Errors;
  // With errors: what stands before the first of them, for a check while
  // the route is typed: the name when read, the start, each ride's legs up
  // to that place (a ride left without a leg dropped), the bonus when its
  // line comes earlier. Without errors, empty.
  ParticipantRoute BeforeFirstError;
  // Known with errors too: the participant's name (empty when the file gives
  // none), whether the file could be read at all (a FIFO, a device or a file
  // too large is not), and whether it holds any line of a route (a name, a
  // start, a ride, a bonus), which an empty file or one of another kind does
  // not; a text that is not UTF-8 is taken for a route in another encoding.
  std::string Name;
  bool Read = true;
  bool HoldsRouteLines = false;
};

// Reads a route from its text; `fileName` only names it in the errors.
RouteFileResult ParseRouteText(std::string_view text, const std::string& fileName,
                               const StationIndex& stations);

// The same for text known to be UTF-8 (see NotUtf8Fault in route_syntax.h),
// which is then not looked through again.
RouteFileResult ParseUtf8RouteText(std::string_view utf8, const std::string& fileName,
                                   const StationIndex& stations);

// Reads the named route file; a file that cannot be read is an error of it,
// and so is a FIFO, a device or a file larger than a route can be. A file
// that is not UTF-8 is read in the encoding `notUtf8` when one is given;
// otherwise its one error names the encoding it is likely in.
RouteFileResult ReadRouteFile(const std::string& fileName, const StationIndex& stations,
                              std::optional<TextEncoding> notUtf8 = std::nullopt);

}  // namespace rally::routes
