#include "rally/scoring/participant.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rally/scoring/tests/model_maps.h"

namespace rally::scoring {
namespace {

using testing::kEast;
using testing::kNorth;
using testing::kSouth;
using testing::kSouthEast;
using testing::kWest;
using testing::SampleMap;

// A route as a front end would give it: E and W step, U takes back, X drops
// the open ride, o s r close (or re-class) as Os, Sp and R.
void Walk(Participant& p, std::string_view moves) {
  for (const char move : moves) {
    switch (move) {
      case 'E':
        p.StepAlong(kEast);
        break;
      case 'W':
        p.StepAlong(kWest);
        break;
      case 'U':
        p.UndoLeg();
        break;
      case 'X':
        p.CancelOpenRide();
        break;
      case 'o':
        p.CloseRide(kStoppingTrain);
        break;
      case 's':
        p.CloseRide(kSemiFastTrain);
        break;
      case 'r':
        p.CloseRide(kExpressTrain);
        break;
      default:
        FAIL() << "no move " << move;
    }
  }
}

std::vector<int> CountedKm(const Participant& p) {
  std::vector<int> counted;
  for (const Leg& leg : p.Legs()) counted.push_back(leg.CountedKm);
  return counted;
}

// A stretch travelled again, either way round and in any earlier ride,
// counts 0 km; legs taken back or dropped no longer count.
TEST(ParticipantTest, RepeatedStretches) {
  struct Case {
    const char* Moves;
    std::vector<int> CountedKm;
    std::uint16_t Current;
    std::uint32_t OpenKm, OpenCountedKm;
  };
  const Case cases[] = {
      {"EW", {35, 0}, 1, 70, 35},             // there and back
      {"EEW", {35, 20, 0}, 2, 75, 55},        // back over the middle
      {"EWE", {35, 0, 0}, 2, 105, 35},        // and there once more
      {"EoW", {35, 0}, 1, 35, 0},             // travelled in an earlier, closed ride
      {"EEoWW", {35, 20, 0, 0}, 1, 55, 0},    // the other way in a later ride
      {"EUE", {35}, 2, 35, 35},               // taken back
      {"EEXW", {20}, 2, 20, 20},              // dropped: the next ride starts at Brno
      {"EEEWUW", {35, 20, 7, 0}, 3, 69, 62},  // a repeat taken back and travelled again
  };
  for (const Case& c : cases) {
    const StationTable map = SampleMap();
    Participant p(map, 1);
    Walk(p, c.Moves);
    EXPECT_EQ(CountedKm(p), c.CountedKm) << c.Moves;
    EXPECT_EQ(p.CurrentStation(), c.Current) << c.Moves;
    EXPECT_EQ(p.OpenRideKm(), c.OpenKm) << c.Moves;
    EXPECT_EQ(p.OpenRideCountedKm(), c.OpenCountedKm) << c.Moves;
  }
}

// A refused step changes nothing, not even a ride open to re-classing.
TEST(ParticipantTest, StepsThatFindNoWay) {
  const StationTable map = SampleMap();
  struct Case {
    std::uint16_t Start;
    rally::Direction Direction;
    StepResult Result;
  };
  const Case cases[] = {
      {1, kWest, StepResult::NoLink},          // no link at all
      {2, kNorth, StepResult::NoLink},         // a neighbour, but 0 km
      {3, kSouth, StepResult::NoStation},      // station 600, beyond the table
      {3, kSouthEast, StepResult::NoStation},  // station 0
  };
  for (const Case& c : cases) {
    // Arrive at the start with a ride just closed.
    Participant p(map, c.Start == 1 ? 2 : c.Start - 1);
    p.StepAlong(c.Start == 1 ? kWest : kEast);
    p.CloseRide(kStoppingTrain);
    EXPECT_EQ(p.StepAlong(c.Direction), c.Result) << c.Start << "/" << SlotOf(c.Direction);
    EXPECT_EQ(p.Legs().size(), 1u);
    EXPECT_EQ(p.CurrentStation(), c.Start);
    EXPECT_TRUE(p.JustClosed());
    EXPECT_EQ(p.CloseRide(kSemiFastTrain), CloseResult::Reclassed);
  }
}

TEST(ParticipantTest, TheLegTableHolds250Legs) {
  const StationTable line = testing::LineMap(300, 1);
  Participant p(line, 1);
  for (std::size_t k = 0; k < kMaxLegs; ++k) ASSERT_EQ(p.StepAlong(kEast), StepResult::LegAdded);
  EXPECT_EQ(p.StepAlong(kEast), StepResult::LegLimit);
  EXPECT_EQ(p.Legs().size(), kMaxLegs);
  EXPECT_EQ(p.CurrentStation(), 251);
  EXPECT_EQ(p.OpenRideKm(), 250u);
  // Taking a leg back makes room again.
  EXPECT_TRUE(p.UndoLeg());
  EXPECT_EQ(p.StepAlong(kEast), StepResult::LegAdded);
}

TEST(ParticipantTest, ClosingAndReclassing) {
  struct Case {
    const char* Moves;
    std::vector<std::string_view> Labels;  // of each leg
    std::vector<std::uint32_t> Points;     // of each leg
    std::int64_t TotalPoints;
    bool JustClosed;
  };
  const Case cases[] = {
      {"Eo", {"Os"}, {210}, 210, true},
      {"Eos", {"Sp"}, {175}, 175, true},   // re-classed: 35 lower
      {"Eoss", {"Sp"}, {175}, 175, true},  // the same class again changes nothing
      {"Eosr", {"R "}, {140}, 140, true},
      {"EEoEWr", {"Os", "Os", "R ", "R "}, {210, 120, 28, 0}, 358, true},
      {"EoEWo", {"Os", "Os", "Os"}, {210, 120, 0}, 330, true},
      {"EoEUs", {"Os"}, {210}, 210, false},  // after the step the ride is fixed; nothing open
      {"EoEXs", {"Os"}, {210}, 210, false},
      {"o", {}, {}, 0, false},  // nothing to close at the start
  };
  for (const Case& c : cases) {
    const StationTable map = SampleMap();
    Participant p(map, 1);
    Walk(p, c.Moves);
    std::vector<std::string_view> labels;
    std::vector<std::uint32_t> points;
    for (const Leg& leg : p.Legs()) {
      labels.push_back(leg.ClassLabel);
      points.push_back(leg.Points);
    }
    EXPECT_EQ(labels, c.Labels) << c.Moves;
    EXPECT_EQ(points, c.Points) << c.Moves;
    EXPECT_EQ(p.TotalPoints(), c.TotalPoints) << c.Moves;
    EXPECT_EQ(p.JustClosed(), c.JustClosed) << c.Moves;
  }
}

TEST(ParticipantTest, WhatEachCloseAnswers) {
  const StationTable map = SampleMap();
  Participant p(map, 1);
  EXPECT_EQ(p.CloseRide(kStoppingTrain), CloseResult::NothingToClose);
  p.StepAlong(kEast);
  p.StepAlong(kEast);
  EXPECT_EQ(p.CloseRide(kStoppingTrain), CloseResult::Closed);
  EXPECT_EQ(p.ClosedRideCount(), 1u);
  EXPECT_EQ(p.CloseRide(kExpressTrain), CloseResult::Reclassed);
  EXPECT_EQ(p.ClosedRideCount(), 1u);
  const RideFigures first = p.LastClosedRide();
  EXPECT_EQ(first.FirstStation, 1);
  EXPECT_EQ(first.LastStation, 3);
  EXPECT_EQ(first.Km, 55u);
  EXPECT_EQ(first.Points, 220);
  EXPECT_EQ(first.Class.Label, "R ");

  p.StepAlong(kWest);  // Kolín - Brno again: 0 km counted
  EXPECT_FALSE(p.CanFinish());
  EXPECT_EQ(p.CloseRide(kSemiFastTrain), CloseResult::Closed);
  EXPECT_EQ(p.ClosedRideCount(), 2u);
  const RideFigures second = p.LastClosedRide();
  EXPECT_EQ(second.FirstStation, 3);
  EXPECT_EQ(second.LastStation, 2);
  EXPECT_EQ(second.Km, 20u);
  EXPECT_EQ(second.CountedKm, 0u);
  EXPECT_EQ(second.Points, 0);
  EXPECT_TRUE(p.Legs().back().RideEnd);
  EXPECT_FALSE(p.Legs()[0].RideEnd);
  EXPECT_TRUE(p.Legs()[1].RideEnd);

  // Take-back and drop never reach a closed ride.
  EXPECT_FALSE(p.UndoLeg());
  EXPECT_FALSE(p.CancelOpenRide());
  EXPECT_EQ(p.Legs().size(), 3u);
  EXPECT_TRUE(p.CanFinish());
}

TEST(ParticipantTest, TotalsWithTheBonus) {
  const StationTable map = SampleMap();
  Participant p(map, 1);
  EXPECT_FALSE(p.CanFinish());  // no legs
  Walk(p, "EEoEWWs");           // 55 km in Os; Brno - Jihlava - Brno - Kolín in Sp
  p.SetBonus(-20);
  const ParticipantTotals totals = p.Totals();
  EXPECT_EQ(totals.Km, 89);
  EXPECT_EQ(totals.CountedKm, 62);
  EXPECT_EQ(totals.Points, 330 + 35);
  EXPECT_EQ(totals.Bonus, -20);
  EXPECT_EQ(totals.Total, 345);
}

// 250 legs of 255 km in stopping trains: 382,500 points, far beyond 16 bits.
TEST(ParticipantTest, SumsPast16Bits) {
  const StationTable line = testing::LineMap(251, 255);
  Participant p(line, 1);
  for (std::size_t k = 0; k < kMaxLegs; ++k) p.StepAlong(kEast);
  EXPECT_EQ(p.OpenRideKm(), 63750u);
  p.CloseRide(kStoppingTrain);
  EXPECT_EQ(p.Totals().Km, 63750);
  EXPECT_EQ(p.Totals().Points, 382500);
  EXPECT_EQ(p.LastClosedRide().Points, 382500);
  p.CloseRide(kSemiFastTrain);
  EXPECT_EQ(p.Totals().Points, 318750);
  p.SetBonus(2'000'000'000);
  EXPECT_EQ(p.Totals().Total, 2'000'318'750);
}

TEST(ParticipantTest, StartsOnlyAtAStationOfTheTable) {
  const StationTable map = SampleMap();
  EXPECT_THROW(Participant(map, 0), std::out_of_range);
  EXPECT_THROW(Participant(map, 5), std::out_of_range);
  const Participant p(map, 4);
  EXPECT_EQ(p.StartStation(), 4);
  EXPECT_EQ(p.CurrentStation(), 4);
  EXPECT_TRUE(p.OpenRideEmpty());
  EXPECT_FALSE(p.JustClosed());
}

}  // namespace
}  // namespace rally::scoring
