/*
 * Generates test cases from one seeded generator: random participants on the sample map, then
 * small random maps with participants of their own. Each participant's script is grown against a
 * live RulesModel, which tells where the next step starts, how many legs stand and whether
 * finishing is possible. Every draw comes from the same generator, so adding, removing or moving
 * one changes all the cases drawn after it.
 */
#include <array>
#include <cctype>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "common/kamenicky.h"
#include "testing/scoring_model/case_building.h"

namespace rally::model {

namespace {

using Rng = std::mt19937;

// Gives an index from 0 to count - 1. The count must be at least 1, since 0 - 1 wraps round to the
// largest size_t.
std::size_t Pick(Rng& rng, std::size_t count) {
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(rng);
}
bool Chance(Rng& rng, double p) {
  return std::bernoulli_distribution(p)(rng);
}

// Joins one to eight pieces and cuts the word in Kamenický, where a character is one byte, so the
// cut cannot split a letter. The limit is therefore in characters; the UTF-8 returned may be
// longer in bytes.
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

// Favours the ends of the byte: 255 is the longest distance it holds, and 0 makes a link that Step
// refuses. The rest fall in 1 to 60.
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
      // A slot may already be taken by a link made from an earlier station or by a second way
      // added below, and is then left as it is.
      if (t.Records[a].Links[static_cast<std::size_t>(slot)].Neighbour != 0 || !Chance(rng, 0.3))
        continue;
      // Draws from one station fewer and steps over a itself, so no station is favoured. With
      // count 5 and a = 3, the draws 1, 2, 3, 4 become 1, 2, 4, 5.
      std::uint16_t b = static_cast<std::uint16_t>(1 + Pick(rng, count - 1));
      if (b >= a) ++b;
      // Six links in a hundred lead somewhere odd: to 0 or 600, both of which the model refuses,
      // or just past the map's count, which it accepts as long as the number is within its table
      // of 500.
      const double odd = std::uniform_real_distribution<double>(0, 1)(rng);
      if (odd < 0.02)
        b = 0;
      else if (odd < 0.04)
        b = 600;
      else if (odd < 0.06)
        b = static_cast<std::uint16_t>(count + 1 + Pick(rng, 20));
      const std::uint8_t km = RandomKm(rng);
      // The way back lies four slots on, wrapping at 8: slot 6 pairs with slot 2. Record 0 stands
      // in when b is outside the table, so that the read stays in range.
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

// Asks for a distance and for a neighbour inside the table, so a start chosen by this has at least
// one step to try.
bool HasWayOut(const StationTable& t, std::uint16_t station) {
  for (const StationLink& link : t.Records[station].Links)
    if (link.DistanceKm != 0 && link.Neighbour != 0 && link.Neighbour < t.Records.size())
      return true;
  return false;
}

Action RandomStep(Rng& rng, const StationTable& t, std::uint16_t at) {
  std::vector<int> open;
  // Only the distance is looked at, so links with an odd neighbour stay in the draw and produce
  // refused steps. One time in twenty, or when nothing is open, any slot may come up.
  for (int slot = 0; slot < 8; ++slot)
    if (t.Records[at].Links[static_cast<std::size_t>(slot)].DistanceKm != 0) open.push_back(slot);
  const int slot = open.empty() || Chance(rng, 0.05) ? static_cast<int>(Pick(rng, 8))
                                                     : open[Pick(rng, open.size())];
  const std::size_t rose = Pick(rng, 3);
  const auto& keys = rose == 0 ? kDigitKeys : rose == 1 ? kLetterKeys : kCursorKeys;
  Action step = Step(slot, keys[static_cast<std::size_t>(slot)]);
  // A letter counts in either case.
  if (std::isalpha(static_cast<unsigned char>(step.Keys[0])) && Chance(rng, 0.5))
    step.Keys[0] = static_cast<char>(step.Keys[0] ^ 0x20);
  return step;
}

Action RandomClose(Rng& rng) {
  // The row is the class number. Classes with a single letter repeat it, so that one draw of four
  // fits every row.
  static const std::array<std::array<const char*, 4>, 3> kKeys = {
      {{"z", "Z", "y", "Y"}, {"x", "X", "x", "X"}, {"c", "C", "c", "C"}}};
  const int trainClass = static_cast<int>(Pick(rng, 3));
  return {ActionKind::Close, trainClass, kKeys[static_cast<std::size_t>(trainClass)][Pick(rng, 4)]};
}

// Returns nothing when the map has no usable start or no leg could be made, so a script that is
// returned leaves at least one leg standing.
std::optional<ParticipantScript> RandomParticipant(Rng& rng, const StationTable& t,
                                                   std::size_t targetLegs) {
  std::vector<std::uint16_t> starts;
  for (std::uint16_t k = 1; k <= t.StationCount; ++k)
    if (HasWayOut(t, k)) starts.push_back(k);
  if (starts.empty()) return std::nullopt;
  ParticipantScript p;
  p.Start = starts[Pick(rng, starts.size())];
  RulesModel model(t, p.Start);
  // Script and model must advance together, because the choices below read the model's current
  // station and legs.
  auto act = [&](const Action& action) {
    p.Actions.push_back(action);
    Apply(model, action);
  };
  // Undos, cancels and refused steps may keep the leg count from growing, so the number of rounds
  // is capped too: for 10 legs, at most 60.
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
      // A second closing at once exercises the change of class of the ride just closed.
      if (Chance(rng, 0.3)) act(RandomClose(rng));
    } else {
      // V does nothing until every leg is in a closed ride.
      static const std::array<const char*, 4> kNoise = {"5", "l", "\r", "v"};
      // The v comes last in the list, so drawing from three leaves it out whenever it would really
      // finish the participant.
      const char* key = kNoise[Pick(rng, model.CanFinish() ? 3 : 4)];
      act({ActionKind::Noise, 0, key});
    }
  }
  for (std::size_t n = 0; model.Legs().empty() && n < 50; ++n)
    act(RandomStep(rng, t, model.Current()));
  if (model.Legs().empty()) return std::nullopt;
  // A dropped participant may leave an open ride behind.
  p.Finished = !Chance(rng, 0.1);
  // Finishing needs every leg in a closed ride, so an open one is closed first.
  if (p.Finished && !model.OpenEmpty()) act(RandomClose(rng));
  // Besides the everyday range of -100 to 199, bonuses reach beyond 16 bits and to both ends of a
  // signed 32-bit number.
  const std::array<std::int64_t, 7> kBonuses = {0, 10, -25, 40000, -33000, 2147483647, -2147483648};
  p.Bonus = Chance(rng, 0.8) ? static_cast<std::int64_t>(Pick(rng, 300)) - 100
                             : kBonuses[Pick(rng, kBonuses.size())];
  return p;
}

void AddRandomParticipants(Rng& rng, MapCase& c, std::size_t count) {
  for (std::size_t tries = 0; c.Participants.size() < count && tries < 20 * count; ++tries) {
    // One script in twenty aims at 240 to 259 legs, on both sides of the model's limit of 250.
    // Targets above it run until the cap on rounds, collecting refused steps.
    const std::size_t legs = Chance(rng, 0.05) ? 240 + Pick(rng, 20) : 1 + Pick(rng, 40);
    if (auto p = RandomParticipant(rng, c.Map, legs)) c.Participants.push_back(std::move(*p));
  }
}

}  // namespace

// The sample map, then small generated maps, each with its participants.
std::vector<MapCase> RandomCases() {
  std::vector<MapCase> cases;
  Rng rng(20270103);
  const MapLoadResult sample = LoadMapFile(SAMPLE_MAP, kScorerTable, MapOpenMode::ReadOnly);
  if (sample.Status != MapLoadStatus::Loaded) throw std::runtime_error("no sample map");
  cases.push_back({"sample map", sample.Table, {}});
  AddRandomParticipants(rng, cases.back(), 40);
  for (std::size_t k = 1; k <= 20; ++k) {
    MapCase c = RandomMapCase(rng, k);
    bool anyWay = false;
    for (std::uint16_t s = 1; s <= c.Map.StationCount; ++s) anyWay = anyWay || HasWayOut(c.Map, s);
    // A map with no way out could give no participant. Its number is skipped too, so the names may
    // have gaps.
    if (!anyWay) continue;
    AddRandomParticipants(rng, c, 12);
    cases.push_back(std::move(c));
  }
  return cases;
}

}  // namespace rally::model
