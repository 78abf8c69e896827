#include "testing/scoring_model/test_cases.h"

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <stdexcept>

#include "common/kamenicky.h"

namespace rally::model {

namespace {

constexpr int kN = 0, kNE = 1, kE = 2, kSE = 3, kS = 4, kW = 6, kNW = 7;
constexpr std::size_t kScorerTable = 500;

// The three roses of karot's step keys, slot by slot.
constexpr std::array<const char*, 8> kDigitKeys = {"8", "9", "6", "3", "2", "1", "4", "7"};
constexpr std::array<const char*, 8> kLetterKeys = {"o", "P", ";", "/", ".", ",", "K", "i"};
constexpr std::array<const char*, 8> kCursorKeys = {"\x1b[A", "\x1b[5~", "\x1b[C", "\x1b[6~",
                                                    "\x1b[B", "\x1b[F",  "\x1b[D", "\x1b[H"};

Action Step(int slot, const char* keys = nullptr) {
  return {ActionKind::Step, slot, keys ? keys : kDigitKeys[static_cast<std::size_t>(slot)]};
}
Action Undo(const char* keys = "\x7f") {
  return {ActionKind::Undo, 0, keys};
}
Action Cancel(const char* keys = "s") {
  return {ActionKind::Cancel, 0, keys};
}
Action Close(int trainClass) {
  return {ActionKind::Close, trainClass, trainClass == kOs ? "z" : trainClass == kSp ? "x" : "c"};
}
std::vector<Action> Steps(int slot, std::size_t count) {
  return std::vector<Action>(count, Step(slot));
}
std::vector<Action> Join(std::initializer_list<std::vector<Action>> parts) {
  std::vector<Action> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

StationTable Table(std::size_t count) {
  StationTable table;
  table.Records.assign(std::max(count, kScorerTable) + 1, StationRecord{});
  table.StationCount = count;
  return table;
}

void Name(StationTable& table, std::uint16_t station, std::string_view utf8,
          std::string_view abbreviation = "") {
  table.Records[station].SetName(Utf8ToKamenicky(utf8));
  table.Records[station].SetAbbreviation(Utf8ToKamenicky(abbreviation));
}

void OneWay(StationTable& table, std::uint16_t a, int slot, std::uint16_t b, std::uint8_t km) {
  table.Records[a].Links[static_cast<std::size_t>(slot)] = StationLink{b, km};
}

void Both(StationTable& table, std::uint16_t a, int slot, std::uint16_t b, std::uint8_t km) {
  OneWay(table, a, slot, b, km);
  OneWay(table, b, (slot + 4) % 8, a, km);
}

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

// ---- random ----------------------------------------------------------------

using Rng = std::mt19937;

std::size_t Pick(Rng& rng, std::size_t count) {
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(rng);
}
bool Chance(Rng& rng, double p) {
  return std::bernoulli_distribution(p)(rng);
}

std::string RandomWord(Rng& rng, std::size_t maxLength) {
  static const std::vector<std::string> kPieces = {"Pra", "ha", "Ko", "lín", "Br", "no",  "Ústí",
                                                   "č",   "ř",  "ž",  " ",   "Ě",  "nad", "ů",
                                                   "Ová", "-",  ".",  "ský", "Dě", "ň"};
  std::string word;
  const std::size_t pieces = 1 + Pick(rng, 8);
  for (std::size_t k = 0; k < pieces; ++k) word += kPieces[Pick(rng, kPieces.size())];
  std::string bytes = Utf8ToKamenicky(word);
  if (bytes.size() > maxLength) bytes.resize(maxLength);
  return KamenickyToUtf8(bytes);
}

std::uint8_t RandomKm(Rng& rng) {
  if (Chance(rng, 0.08)) return 255;
  if (Chance(rng, 0.08)) return 0;
  return static_cast<std::uint8_t>(1 + Pick(rng, 60));
}

MapCase RandomMapCase(Rng& rng, std::size_t index) {
  const std::size_t count = 2 + Pick(rng, 30);
  MapCase c{"random map " + std::to_string(index), Table(count), {}};
  StationTable& t = c.Map;
  for (std::uint16_t k = 1; k <= count; ++k)
    Name(t, k, RandomWord(rng, 20), Chance(rng, 0.3) ? "" : RandomWord(rng, 8));
  for (std::uint16_t a = 1; a <= count; ++a) {
    for (int slot = 0; slot < 8; ++slot) {
      if (t.Records[a].Links[static_cast<std::size_t>(slot)].Neighbour != 0 || !Chance(rng, 0.3))
        continue;
      std::uint16_t b = static_cast<std::uint16_t>(1 + Pick(rng, count - 1));
      if (b >= a) ++b;
      const double odd = std::uniform_real_distribution<double>(0, 1)(rng);
      if (odd < 0.02)
        b = 0;
      else if (odd < 0.04)
        b = 600;
      else if (odd < 0.06)
        b = static_cast<std::uint16_t>(count + 1 + Pick(rng, 20));
      const std::uint8_t km = RandomKm(rng);
      const StationLink back = t.Records[b < t.Records.size() ? b : 0].Links[(slot + 4) % 8];
      if (b != 0 && b <= count && back.Neighbour == 0 && Chance(rng, 0.8))
        Both(t, a, slot, b, km);
      else
        OneWay(t, a, slot, b, km);
      // Now and then a second way to the same neighbour.
      const int other = (slot + 1 + static_cast<int>(Pick(rng, 7))) % 8;
      if (Chance(rng, 0.08) && t.Records[a].Links[static_cast<std::size_t>(other)].Neighbour == 0)
        OneWay(t, a, other, b, Chance(rng, 0.5) ? km : RandomKm(rng));
    }
  }
  return c;
}

bool HasWayOut(const StationTable& t, std::uint16_t station) {
  for (const StationLink& link : t.Records[station].Links)
    if (link.DistanceKm != 0 && link.Neighbour != 0 && link.Neighbour < t.Records.size())
      return true;
  return false;
}

Action RandomStep(Rng& rng, const StationTable& t, std::uint16_t at) {
  std::vector<int> open;
  for (int slot = 0; slot < 8; ++slot)
    if (t.Records[at].Links[static_cast<std::size_t>(slot)].DistanceKm != 0) open.push_back(slot);
  const int slot = open.empty() || Chance(rng, 0.05) ? static_cast<int>(Pick(rng, 8))
                                                     : open[Pick(rng, open.size())];
  const std::size_t rose = Pick(rng, 3);
  const auto& keys = rose == 0 ? kDigitKeys : rose == 1 ? kLetterKeys : kCursorKeys;
  return Step(slot, keys[static_cast<std::size_t>(slot)]);
}

Action RandomClose(Rng& rng) {
  static const std::array<std::array<const char*, 4>, 3> kKeys = {
      {{"z", "Z", "y", "Y"}, {"x", "X", "x", "X"}, {"c", "C", "c", "C"}}};
  const int trainClass = static_cast<int>(Pick(rng, 3));
  return {ActionKind::Close, trainClass, kKeys[static_cast<std::size_t>(trainClass)][Pick(rng, 4)]};
}

void Apply(RulesModel& model, const Action& action) {
  switch (action.Kind) {
    case ActionKind::Step:
      model.Step(action.Value);
      break;
    case ActionKind::Undo:
      model.Undo();
      break;
    case ActionKind::Cancel:
      model.Cancel();
      break;
    case ActionKind::Close:
      model.Close(action.Value);
      break;
    case ActionKind::Noise:
      break;
  }
}

// None when the route got stuck without a leg at a station with no way out:
// V would do nothing there, and F10 would end the run.
std::optional<ParticipantScript> RandomParticipant(Rng& rng, const StationTable& t,
                                                   std::size_t targetLegs) {
  std::vector<std::uint16_t> starts;
  for (std::uint16_t k = 1; k <= t.StationCount; ++k)
    if (HasWayOut(t, k)) starts.push_back(k);
  if (starts.empty()) return std::nullopt;
  ParticipantScript p;
  p.Start = starts[Pick(rng, starts.size())];
  RulesModel model(t, p.Start);
  auto act = [&](const Action& action) {
    p.Actions.push_back(action);
    Apply(model, action);
  };
  for (std::size_t n = 0; model.Legs().size() < targetLegs && n < 4 * targetLegs + 20; ++n) {
    const double r = std::uniform_real_distribution<double>(0, 1)(rng);
    if (r < 0.72) {
      act(RandomStep(rng, t, model.Current()));
    } else if (r < 0.79) {
      static const std::array<const char*, 4> kUndoKeys = {"\x7f", "\b", "q", "Q"};
      act(Undo(kUndoKeys[Pick(rng, 4)]));
    } else if (r < 0.81) {
      act(Cancel(Chance(rng, 0.5) ? "s" : "S"));
    } else if (r < 0.96) {
      act(RandomClose(rng));
      if (Chance(rng, 0.3)) act(RandomClose(rng));
    } else {
      // V does nothing until every leg is in a closed ride.
      static const std::array<const char*, 4> kNoise = {"5", "l", "\r", "v"};
      const char* key = kNoise[Pick(rng, model.CanFinish() ? 3 : 4)];
      act({ActionKind::Noise, 0, key});
    }
  }
  for (std::size_t n = 0; model.Legs().empty() && n < 50; ++n)
    act(RandomStep(rng, t, model.Current()));
  if (model.Legs().empty()) return std::nullopt;
  // A dropped participant may leave an open ride behind.
  p.Finished = !Chance(rng, 0.1);
  if (p.Finished && !model.OpenEmpty()) act(RandomClose(rng));
  const std::array<std::int64_t, 7> kBonuses = {0, 10, -25, 40000, -33000, 2147483647, -2147483648};
  p.Bonus = Chance(rng, 0.8) ? static_cast<std::int64_t>(Pick(rng, 300)) - 100
                             : kBonuses[Pick(rng, kBonuses.size())];
  return p;
}

void AddRandomParticipants(Rng& rng, MapCase& c, std::size_t count) {
  for (std::size_t tries = 0; c.Participants.size() < count && tries < 20 * count; ++tries) {
    const std::size_t legs = Chance(rng, 0.05) ? 240 + Pick(rng, 20) : 1 + Pick(rng, 40);
    if (auto p = RandomParticipant(rng, c.Map, legs)) c.Participants.push_back(std::move(*p));
  }
}

std::vector<MapCase> BuildCases() {
  std::vector<MapCase> cases = {EdgesCase(), LongLineCase(), ReportTextsCase()};
  Rng rng(20270103);
  const MapLoadResult sample = LoadMapFile(SAMPLE_MAP, kScorerTable, MapOpenMode::ReadOnly);
  if (sample.Status != MapLoadStatus::Loaded) throw std::runtime_error("no sample map");
  cases.push_back({"sample map", sample.Table, {}});
  AddRandomParticipants(rng, cases.back(), 40);
  for (std::size_t k = 1; k <= 20; ++k) {
    MapCase c = RandomMapCase(rng, k);
    bool anyWay = false;
    for (std::uint16_t s = 1; s <= c.Map.StationCount; ++s) anyWay = anyWay || HasWayOut(c.Map, s);
    if (!anyWay) continue;
    AddRandomParticipants(rng, c, 12);
    cases.push_back(std::move(c));
  }
  return cases;
}

}  // namespace

const std::vector<MapCase>& AllCases() {
  static const std::vector<MapCase> cases = BuildCases();
  return cases;
}

RulesModel Replay(const MapCase& mapCase, const ParticipantScript& participant) {
  RulesModel model(mapCase.Map, participant.Start);
  for (const Action& action : participant.Actions) Apply(model, action);
  return model;
}

}  // namespace rally::model
