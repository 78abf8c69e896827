/*
 * Turns the parsed lines of a route into rides over the map's links, or into the faults that
 * prevent it. The syntax reader and RouteWalk put their faults into one RouteErrors, which orders
 * them by place whichever of the two found them. RouteWalk carries the current station from entry
 * to entry, each leg being a link from there to the station named. When there are faults, the
 * walked route is cut back to what stands before the first of them. That cut needs the walk done
 * first and the same syntax still alive, as it follows pointers to the entries that made the legs.
 */
#include "rally/routes/route_file.h"

#include <algorithm>
#include <concepts>
#include <limits>

#include "common/numbers.h"
#include "common/utf8.h"
#include "rally/routes/printable_text.h"
#include "rally/routes/route_errors.h"
#include "rally/routes/route_syntax.h"

namespace rally::routes {

namespace {

// "9", "9 a 48", "9, 12 a 48"
std::string NumberList(const std::vector<std::uint16_t>& numbers) {
  std::string list;
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    if (k > 0) list += (k + 1 == numbers.size()) ? " a " : ", ";
    list += std::to_string(numbers[k]);
  }
  return list;
}

// The slot of `from` that the scorer's direction key would follow to `to`:
// the first direction, north first, with a distance; none when there is none.
std::optional<Direction> DirectionTowards(const StationTable& map, std::uint16_t from,
                                          std::uint16_t to) {
  const StationRecord& record = map.Records[from];
  for (const Direction d : kDirections) {
    const StationLink& link = record.Link(d);
    if (link.DistanceKm != 0 && link.Neighbour == to) return d;
  }
  return std::nullopt;
}

// Where a piece of the route stands, to compare with an error's place.
struct TextPlace {
  std::size_t Line = 0;
  std::size_t Column = 0;
  // The members compare in the order declared, so Line must stay before Column: (3, 40) comes
  // before (4, 2).
  auto operator<=>(const TextPlace&) const = default;
};

TextPlace PlaceOf(const PlacedText& text) {
  return {text.Line, text.Column()};
}

class RouteWalk {
 public:
  RouteWalk(const StationIndex& stations, RouteErrors& errors)
      : stations_(stations), errors_(errors) {}

  // The route as walked cut before `limit`: only rides and legs that stand
  // earlier in the text.
  ParticipantRoute Before(const RouteSyntax& syntax, ParticipantRoute route,
                          TextPlace limit) const {
    // Without a start before the limit no ride has a station to begin from, so the name alone is
    // left, even if rides stand earlier.
    if (!syntax.Start || !(PlaceOf(*syntax.Start) < limit)) return {route.Name, 0, {}, 0};
    if (syntax.Bonus && !(PlaceOf(*syntax.Bonus) < limit)) route.Bonus = 0;
    std::vector<RouteRide> rides;
    for (std::size_t r = 0; r < route.Rides.size(); ++r) {
      RouteRide ride = std::move(route.Rides[r]);
      // With legs written at columns 5, 12 and 20 of a line and the limit at column 12 of it, legs
      // ends at 1: one direction and two stations remain. What stands at the limit itself is left
      // out.
      std::size_t legs = 0;
      while (legs < ride.Directions.size() && PlaceOf(*legEntries_[r][legs]) < limit) ++legs;
      // Later rides go on from where this one ended, so the route stops here instead of skipping
      // the ride.
      if (legs == 0) break;
      const bool cut = legs < ride.Directions.size();
      ride.Directions.resize(legs);
      ride.Stations.resize(legs + 1);
      rides.push_back(std::move(ride));
      if (cut) break;
    }
    route.Rides = std::move(rides);
    return route;
  }

  ParticipantRoute Walk(const RouteSyntax& syntax) {
    ParticipantRoute route;
    if (!syntax.Name || syntax.Name->Text.empty()) {
      if (syntax.Name)
        Error(*syntax.Name, "Chybí jméno účastníka.");
      else
        Error(1, 1, "Chybí jméno účastníka (řádek Jméno:).");
    } else {
      // Tidied first, so that a run of blanks counts as one character towards the limit.
      route.Name = TidyName(syntax.Name->Text);
      if (CutToCharacters(route.Name, kMaxNameCharacters))
        Error(*syntax.Name,
              "Jméno účastníka je delší než " + std::to_string(kMaxNameCharacters) + " znaků.");
    }
    if (syntax.Bonus) route.Bonus = ReadBonus(*syntax.Bonus);

    if (!syntax.Start) {
      if (syntax.Rides.empty())
        Error(1, 1, "Chybí start (řádek Start:).");
      else
        Error(syntax.Rides.front().ClassWord, "Chybí start (řádek Start:).");
    } else if (syntax.Start->Text.empty()) {
      Error(*syntax.Start, "Chybí startovní stanice.");
    } else if (const auto start = Station(*syntax.Start)) {
      route.StartStation = *start;
      current_ = *start;
    }
    if (syntax.Rides.empty()) Error(1, 1, "Trasa nemá žádnou jízdu (řádek Os:, Sp: nebo R:).");

    for (const RideSyntax& ride : syntax.Rides) {
      // Grows in step with route.Rides: Step adds to the back, and Before looks legs up by the
      // ride's index.
      legEntries_.emplace_back();
      route.Rides.push_back(WalkRide(ride));
    }
    return route;
  }

 private:
  void Error(std::size_t line, std::size_t column, std::string message) {
    errors_.Add(line, column, std::move(message));
  }
  // The message is made only if the error is among those shown.
  template <std::invocable MakeMessage>
  void Error(const PlacedText& at, MakeMessage&& makeMessage) {
    errors_.Add(at.Line, at.Column(), std::forward<MakeMessage>(makeMessage));
  }
  void Error(const PlacedText& at, std::string message) {
    errors_.Add(at.Line, at.Column(), std::move(message));
  }

  // Runs of blanks become one space; control characters cannot pass.
  static std::string TidyName(std::string_view written) {
    std::string name;
    for (char c : written) {
      if (c == ' ' || c == '\t') {
        if (!name.empty() && name.back() != ' ') name += ' ';
      } else {
        name += c;
      }
    }
    return PrintableText(name);
  }

  // Whether the text was longer; it then ends with "…" after its first
  // `count` characters.
  static bool CutToCharacters(std::string& utf8, std::size_t count) {
    // Steps by whole characters, so the cut does not split one: "Žák" cut to 2 keeps 4 of its 5
    // bytes and becomes "Žá…". A text of exactly `count` characters ends at its size and is left
    // alone.
    std::size_t at = 0;
    for (std::size_t k = 0; k < count && at < utf8.size(); ++k)
      at += DecodeUtf8(std::string_view(utf8).substr(at)).Length;
    if (at == utf8.size()) return false;
    utf8.resize(at);
    utf8 += "…";
    return true;
  }

  std::int64_t ReadBonus(const PlacedText& bonus) {
    const auto value = ParseWholeNumber(bonus.Text);
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max()) {
      Error(bonus, "Bonifikace musí být celé číslo od -2147483648 do 2147483647.");
      // The fault is recorded; 0 lets the walk go on and find others.
      return 0;
    }
    return *value;
  }

  // "." or, for a text near the names of stations,
  // "; myslíte stanici Kolín (5), Kolínec (9), nebo Kalín (12)?"
  std::string Suggestion(const std::vector<std::uint16_t>& similar) const {
    if (similar.empty()) return ".";
    std::string text = "; myslíte stanici ";
    for (std::size_t k = 0; k < similar.size(); ++k) {
      if (k > 0) text += (k + 1 == similar.size()) ? ", nebo " : ", ";
      text += stations_.DisplayName(similar[k]) + " (" + std::to_string(similar[k]) + ")";
    }
    return text + "?";
  }

  std::optional<std::uint16_t> Station(const PlacedText& entry) {
    const StationMatch& match = stations_.Find(entry.Text);
    switch (match.Result) {
      case StationMatch::Kind::Found:
        return match.Station;
      case StationMatch::Kind::Unknown:
        // The message is made inside Add or not at all, so the captured references are still good,
        // and the search for similar names is skipped for a fault that is not kept.
        Error(entry, [&] {
          return "Neznámá stanice " + QuotedText(entry.Text) +
                 Suggestion(stations_.Suggestions(entry.Text));
        });
        break;
      case StationMatch::Kind::Ambiguous:
        Error(entry, [&] {
          return QuotedText(entry.Text) + " není jednoznačné: odpovídají mu stanice " +
                 NumberList(match.Candidates) + "; napište číslo stanice.";
        });
        break;
      case StationMatch::Kind::NoSuchNumber:
        Error(entry, [&] {
          const std::size_t count = stations_.Map().StationCount;
          return "Stanice číslo " + PrintableText(entry.Text) + " v mapě není" +
                 (count == 0 ? std::string("; mapa je prázdná.")
                             : "; čísla stanic jsou 1 až " + std::to_string(count) + ".");
        });
        break;
    }
    return std::nullopt;
  }

  RouteRide WalkRide(const RideSyntax& ride) {
    RouteRide walked;
    walked.Train = ride.Train;
    walked.Stations.push_back(current_);
    if (ride.Entries.empty()) Error(ride.ClassWord, "Jízda nemá žádnou stanici.");
    bool first = true;
    for (const PlacedText& entry : ride.Entries) {
      const std::optional<std::uint16_t> next = Station(entry);
      // After "Start: 5", the line "Os: 5, 9" makes one leg, 5 to 9. This holds for the first
      // entry alone: a station repeated later is a step to itself and needs a link.
      const bool namesItsStart = first && next && *next == current_ && current_ != 0;
      // Cleared before an unknown station is skipped, so that in "X, 5, 5" with X unknown the
      // second 5 is not taken for the start.
      first = false;
      if (!next) {
        current_ = 0;  // the way on is unknown: the next station found goes on from there
        continue;
      }
      if (namesItsStart) continue;
      // In "5, X, 9, 12" with X unknown, 9 makes no leg and 12 is reached from 9. Stations then
      // lacks 9 and does not fit Directions, but such a ride is not handed out: Before cuts it at
      // X or earlier.
      if (current_ != 0) Step(entry, *next, walked);
      // Moves on even when Step found no link, so one missing link is one fault and the next entry
      // is judged from the station named here.
      current_ = *next;
    }
    // "Start: 5" with "Os: 5" ends up here. An unknown station leaves current_ at 0 and a failed
    // step leaves it at another station, so neither gets a second fault.
    if (walked.Directions.empty() && ride.Entries.size() == 1 && current_ != 0 &&
        walked.Stations.front() == current_)
      Error(ride.ClassWord, "Jízda nemá žádný úsek: uvádí jen stanici, ze které vyjíždí.");
    return walked;
  }

  void Step(const PlacedText& entry, std::uint16_t next, RouteRide& ride) {
    const StationTable& map = stations_.Map();
    const std::optional<Direction> direction = DirectionTowards(map, current_, next);
    if (!direction) {
      Error(entry, [&] {
        std::string message = stations_.DisplayName(current_) + " a " +
                              stations_.DisplayName(next) + " nejsou spojeny.";
        if (DirectionTowards(map, next, current_))
          message += " Spoj zná jen stanice " + stations_.DisplayName(next) + " (" +
                     std::to_string(next) + "), ne stanice " + stations_.DisplayName(current_) +
                     " (" + std::to_string(current_) + "); opravte mapu.";
        return message;
      });
      return;
    }
    // Counts the legs of all rides together. The test for equality reports the limit once, at leg
    // 251; leg 252 and later ones add no further fault.
    if (++legs_ == kMaxRouteLegs + 1)
      Error(entry, "Trasa má víc než " + std::to_string(kMaxRouteLegs) + " úseků.");
    ride.Stations.push_back(next);
    ride.Directions.push_back(*direction);
    // Points into the caller's RouteSyntax, whose entries must stay in place until Before is done.
    // It grows together with Directions, so leg k has the same index in both.
    legEntries_.back().push_back(&entry);
  }

  const StationIndex& stations_;
  RouteErrors& errors_;
  std::uint16_t current_ = 0;  // 0: not known
  std::size_t legs_ = 0;
  // legEntries_[r][k]: where leg k of ride r is written.
  std::vector<std::vector<const PlacedText*>> legEntries_;
};

}  // namespace

std::string RouteError::Text() const {
  return PrintableText(FileName) + (Line != 0 ? ", " : ": ") + TextWithoutFile();
}

std::string RouteError::TextWithoutFile() const {
  if (Line == 0) return Message;
  return "řádek " + std::to_string(Line) + ", sloupec " + std::to_string(Column) + ": " + Message;
}

RouteFileResult ParseRouteText(std::string_view text, const std::string& fileName,
                               const StationIndex& stations) {
  if (std::optional<RouteError> fault = NotUtf8Fault(text)) {
    // Nothing of such a text is read, so nothing else is reported missing.
    fault->FileName = fileName;
    RouteFileResult result;
    result.Errors.push_back(std::move(*fault));
    result.HoldsRouteLines = true;  // taken for a route in another encoding
    return result;
  }
  return ParseUtf8RouteText(text, fileName, stations);
}

RouteFileResult ParseUtf8RouteText(std::string_view utf8, const std::string& fileName,
                                   const StationIndex& stations) {
  RouteErrors errors;
  const RouteSyntax syntax = ReadUtf8RouteSyntax(utf8, errors);
  RouteWalk walk(stations, errors);
  ParticipantRoute route = walk.Walk(syntax);
  RouteFileResult result;
  // Taken after the walk, so that faults of the syntax and of the walk come in one order.
  result.Errors = errors.Take();
  result.Name = route.Name;
  result.HoldsRouteLines = syntax.Name || syntax.Start || syntax.Bonus || !syntax.Rides.empty();
  for (RouteError& error : result.Errors) error.FileName = fileName;
  if (result.Errors.empty()) {
    result.Route = std::move(route);
  } else {
    // The faults kept are the earliest by place, so this is the first in the file even when others
    // were dropped.
    const RouteError& first = result.Errors.front();
    result.BeforeFirstError = walk.Before(syntax, std::move(route), {first.Line, first.Column});
  }
  return result;
}

}  // namespace rally::routes
