#include <string>

#include "testing/scoring_model/case_building.h"

namespace rally::model {

namespace {

// Re-classing, taking back, dropping, dead links, two ways to one
// neighbour, a station beyond the map, a dropped participant.
MapCase EdgesCase() {
  MapCase c{"edges", Table(6), {}};
  StationTable& t = c.Map;
  Name(t, 1, "Praha", "PHA");
  Name(t, 2, "Kolín", "KO");
  Name(t, 3, "Brno");
  Name(t, 4, "Jihlava", "JI");
  Name(t, 5, "Nymburk", "NB");
  Name(t, 6, "Dvojí Cesta", "DC");
  Both(t, 1, kE, 2, 35);
  Both(t, 2, kE, 3, 20);
  Both(t, 3, kE, 4, 7);
  OneWay(t, 2, kN, 5, 0);     // a neighbour but no way out
  OneWay(t, 5, kS, 2, 25);    // one way only
  OneWay(t, 3, kS, 600, 10);  // beyond the table
  OneWay(t, 3, kSE, 0, 5);    // station 0
  OneWay(t, 4, kN, 6, 12);    // two ways to one neighbour
  OneWay(t, 4, kNE, 6, 15);
  OneWay(t, 6, kS, 4, 12);
  OneWay(t, 4, kE, 480, 9);  // an empty station beyond the map's count
  OneWay(t, 5, kNW, 5, 3);   // to itself
  c.Participants = {
      {1,
       {Step(kE), Step(kE, "\x1b[C"), Close(kOs), Close(kSp), Close(kR), Close(kR), Step(kW),
        Step(kW, "k"), Close(kSp), Step(kE), Close(kOs)},
       true,
       20},
      {1,
       {Step(kE), Undo(), Step(kE), Step(kE), Cancel("S"), Step(kW), Undo("q"), Undo("Q"),
        Close(kOs), Step(kW), Step(kW), Close(kOs), Undo("\b"), Cancel(), Close(kSp)},
       true,
       -15},
      {2,
       {Step(kN),  Close(kOs), Step(kE),   Step(kS),   Step(kSE),
        Close(kR), Step(kS),   Close(kOs), Step(kE),   Step(kNE, "\x1b[5~"),
        Step(kS),  Step(kN),   Step(kS),   Close(kSp), Step(kE),
        Undo(),    Step(kE),   Step(kN),   Step(kW),   Close(kOs)},
       true,
       0},
      {1, {Step(kE), Close(kOs), Step(kE)}, false, 0},
      {5,
       {{ActionKind::Noise, 0, "5"},
        Step(kS),
        Step(kE),
        {ActionKind::Noise, 0, "L"},
        {ActionKind::Noise, 0, "V"},
        Close(kSp)},
       true,
       40000},
      // The second way to a neighbour: a route file names only the station
      // and so takes the first way, 12 km instead of 15.
      {3, {Step(kE), Step(kNE), Step(kS), Close(kOs)}, true, 0},
      {5, {Step(kNW), Step(kNW), Close(kR), Step(kS), Close(kOs)}, true, 0},
  };
  return c;
}

// A line of 560 stations 255 km apart, more than karot's 500: the 250th
// and 251st leg, and sums far beyond 16 bits.
MapCase LongLineCase() {
  constexpr std::uint16_t kStations = 560;
  MapCase c{"long line", Table(kStations), {}};
  for (std::uint16_t k = 1; k <= kStations; ++k) {
    const std::string number = std::to_string(k);
    Name(c.Map, k, "Zastávka " + number, k % 3 ? "Z" + number : "");
    if (k < kStations) Both(c.Map, k, kE, static_cast<std::uint16_t>(k + 1), 255);
  }
  c.Participants = {
      // At the limit a refused step leaves the ride just closed open to
      // re-classing.
      {1, Join({Steps(kE, 251), {Close(kOs), Step(kE), Close(kSp)}}), true, -1000},
      {1, Join({Steps(kE, 249), {Close(kSp), Step(kE), Step(kE), Close(kR), Undo()}}), true, 0},
      {1, Join({Steps(kE, 125), Steps(kW, 125), {Step(kW), Close(kOs)}}), true, 0},
      {1, Join({Steps(kE, 250), {Undo(), Step(kE), Step(kE), Close(kR)}}), true, 32767},
      {3,
       Join({Steps(kE, 100),
             {Close(kOs)},
             Steps(kE, 100),
             {Close(kOs)},
             Steps(kW, 50),
             {Close(kSp)},
             Steps(kW, 10),
             {Cancel(), Step(kE), Close(kR)}}),
       true, -70000},
      {480, Join({Steps(kE, 79), {Step(kE, "\x1b[C"), Close(kOs)}, Steps(kE, 5), {Close(kSp)}}),
       true, 0},
  };
  return c;
}

// Ride texts of 45 and 46 characters, and a via text beyond 255.
MapCase ReportTextsCase() {
  MapCase c{"report texts", Table(40), {}};
  StationTable& t = c.Map;
  Name(t, 1, "Úplně dlouhé jméno A", "UA");  // 20
  Name(t, 2, "Bod", "AB");
  Name(t, 3, "Sedmnáct znaků C.", "SC");   // 17
  Name(t, 4, "Osmnáct znaků je D", "SD");  // 18
  Both(t, 1, kE, 2, 5);
  Both(t, 2, kE, 3, 6);
  Both(t, 2, kS, 4, 7);
  for (std::uint16_t k = 5; k <= 40; ++k) {
    Name(t, k, "Řada " + std::to_string(k), "Ř" + std::string(7, 'a' + static_cast<char>(k % 26)));
    Both(t, static_cast<std::uint16_t>(k - 1), kSE, k, static_cast<std::uint8_t>(k));
  }
  c.Participants = {
      {1,
       {Step(kE), Step(kE), Close(kOs), Step(kW), Step(kW), Close(kSp), Step(kE), Step(kS),
        Close(kR)},
       true,
       1},
      {4, Join({Steps(kSE, 36), {Close(kSp)}, Steps(kNW, 36), {Close(kOs)}}), true, 0},
  };
  return c;
}

}  // namespace

std::vector<MapCase> EdgeCases() {
  return {EdgesCase(), LongLineCase(), ReportTextsCase()};
}

}  // namespace rally::model
