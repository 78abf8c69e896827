// The open ride's row: steps, take-backs and drops as the console shows them.
#include <gtest/gtest.h>

#include "common/kamenicky.h"
#include "common/numbers.h"
#include "programs/karot/participant_screen.h"
#include "programs/karot/tests/scorer_fixture.h"

namespace rally::scorer {
namespace {

using testing::Columns;
using testing::SampleStations;
using testing::ScorerOnScreen;

// The first open ride stands on this row; once it is closed, the next one goes a row lower.
constexpr int kRow = 2;
constexpr Direction kEast = Direction::East, kWest = Direction::West, kNorth = Direction::North,
                    kSouth = Direction::South, kSouthEast = Direction::SouthEast;

// Station names fill a field of 20 columns, so a shorter name must also blank the rest of a longer
// one written there before.
std::string Padded(std::string_view name) {
  return PaddedRight(name, 20);
}

// The row has fixed fields: start in columns 1 to 20, a dash in 21 to 25, end in 26 to 45, room
// for the train class in 46 to 52 and the distance in 53 to 62.
TEST(StepAlongTest, WritesTheOpenRideRow) {
  ScorerOnScreen s(SampleStations());
  s.Route.StepAlong(kEast);
  EXPECT_EQ(Columns(s.Screen, kRow, 1, 20), Padded("Praha"_kam));
  EXPECT_EQ(Columns(s.Screen, kRow, 21, 25), "  -  ");
  EXPECT_EQ(Columns(s.Screen, kRow, 26, 45), Padded("Kolín"_kam));
  EXPECT_EQ(Columns(s.Screen, kRow, 46, 52), std::string(7, ' '));
  EXPECT_EQ(Columns(s.Screen, kRow, 53, 62), "  35 km   ");
  // A second step lengthens the same ride: the end name is replaced and the distance becomes 35 +
  // 20 = 55 km, while the legs stay separate in the model.
  s.Route.StepAlong(kEast);
  EXPECT_EQ(Columns(s.Screen, kRow, 1, 45), Padded("Praha"_kam) + "  -  " + Padded("Brno"_kam));
  EXPECT_EQ(Columns(s.Screen, kRow, 53, 62), "  55 km   ");
  EXPECT_EQ(s.Screen.CursorRow(), kRow);
  // The cursor rests just past the distance, where the points go when the ride is closed.
  EXPECT_EQ(s.Screen.CursorColumn(), 63);
  EXPECT_EQ(s.Route.Model().CurrentStation(), 3);
  ASSERT_EQ(s.Route.Model().Legs().size(), 2u);
  EXPECT_EQ(s.Route.Model().Legs()[1].FromStation, 2);
  EXPECT_EQ(s.Route.Model().Legs()[1].ToStation, 3);
  EXPECT_EQ(s.Route.Model().Legs()[1].Km, 20);
  EXPECT_FALSE(s.Route.Model().Legs()[1].RideEnd);
}

TEST(StepAlongTest, NoWayOutChangesNothing) {
  // Kolín north has a neighbour but 0 km; Brno south leads beyond the table,
  // south-east to station 0; Praha has no link west at all.
  struct Case {
    std::uint16_t Start;
    rally::Direction Direction;
  };
  for (const Case c : {Case{2, kNorth}, Case{3, kSouth}, Case{3, kSouthEast}, Case{1, kWest}}) {
    // Arrive at the start with a ride just closed.
    ScorerOnScreen s(SampleStations(), c.Start == 1 ? 2 : c.Start - 1);
    // Praha is reached from Kolín going west, the others from the station numbered one lower going
    // east. The closed ride leaves the cursor at the start of an empty row, where a stray write
    // would show.
    s.Route.StepAlong(c.Start == 1 ? kWest : kEast);
    s.Route.CloseRide(scoring::kStoppingTrain);
    std::vector<std::string> rows;
    // All 25 rows are kept, so that a change anywhere on the screen is noticed, not just one on
    // the ride's row.
    for (int row = 1; row <= 25; ++row) rows.push_back(s.Screen.RowText(row));
    s.Route.StepAlong(c.Direction);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(s.Screen.RowText(row), rows[row - 1]) << c.Start;
    EXPECT_EQ(s.Screen.CursorRow(), kRow + 1);
    EXPECT_EQ(s.Screen.CursorColumn(), 1);
    EXPECT_EQ(s.Route.Model().Legs().size(), 1u);
    EXPECT_EQ(s.Route.Model().CurrentStation(), c.Start);
    // A refused step must leave the closed ride open to reclassing, which a real step would end.
    EXPECT_TRUE(s.Route.Model().JustClosed());
    EXPECT_EQ(s.Screen.BellCount(), 0);
  }
}

TEST(StepAlongTest, ARouteOfMoreThan250LegsIsRefusedWithTheBell) {
  ScorerOnScreen s(testing::MakeLine(300, 1));
  // The first 250 steps lead from station 1 to station 251 at 1 km each. The line goes on to
  // station 300, so the last step is refused for the number of legs and not for want of a
  // neighbour.
  for (int k = 0; k < 251; ++k) s.Route.StepAlong(kEast);
  EXPECT_EQ(s.Route.Model().Legs().size(), scoring::kMaxLegs);
  EXPECT_EQ(s.Route.Model().CurrentStation(), 251);
  EXPECT_EQ(s.Screen.BellCount(), 1);
  EXPECT_EQ(Columns(s.Screen, kRow, 53, 62), " 250 km   ");
}

// Legs travelled again, in either direction, count 0 km; legs taken back or
// dropped no longer count.
TEST(IsRepeatedLegTest, CountedKmOfEachLeg) {
  struct Case {
    const char* Name;
    std::vector<char> Moves;  // E, W step; U undo; X cancel; Z close as Os
    std::vector<int> CountedKm;
    std::string KmText;
  };
  // The distance text gives the counted km, with the travelled km in brackets when the two differ:
  // there and back is 35 counted of 70. It covers the open ride alone, whereas the list covers
  // every leg, so after a closed ride the row shows 0 (35) beside the counts 35 and 0.
  const Case cases[] = {
      {"there and back", {'E', 'W'}, {35, 0}, "  35 (70) "},
      {"back over the middle", {'E', 'E', 'W'}, {35, 20, 0}, "  55 (75) "},
      {"earlier closed ride", {'E', 'Z', 'W'}, {35, 0}, "   0 (35) "},
      {"taken back", {'E', 'U', 'E'}, {35}, "  35 km   "},
      {"dropped", {'E', 'E', 'X', 'W'}, {20}, "  20 km   "},
  };
  for (const Case& c : cases) {
    ScorerOnScreen s(SampleStations());
    for (char move : c.Moves) {
      switch (move) {
        case 'E':
          s.Route.StepAlong(kEast);
          break;
        case 'W':
          s.Route.StepAlong(kWest);
          break;
        case 'U':
          s.Route.UndoLeg();
          break;
        case 'X':
          s.Route.CancelOpenRide();
          break;
        case 'Z':
          s.Route.CloseRide(scoring::kStoppingTrain);
          break;
      }
    }
    std::vector<int> counted;
    for (const scoring::Leg& leg : s.Route.Model().Legs()) counted.push_back(leg.CountedKm);
    EXPECT_EQ(counted, c.CountedKm) << c.Name;
    // The row is taken from the cursor, since a closed ride moves the open one down.
    EXPECT_EQ(Columns(s.Screen, s.Screen.CursorRow(), 53, 62), c.KmText) << c.Name;
  }
}

TEST(UndoLegTest, RestoresTheRowAndTheStation) {
  ScorerOnScreen s(SampleStations());
  s.Route.StepAlong(kEast);
  s.Route.StepAlong(kEast);
  s.Route.UndoLeg();
  EXPECT_EQ(Columns(s.Screen, kRow, 1, 62), Padded("Praha"_kam) + "  -  " + Padded("Kolín"_kam) +
                                                std::string(7, ' ') + "  35 km   ");
  EXPECT_EQ(s.Route.Model().CurrentStation(), 2);
  EXPECT_EQ(s.Route.Model().OpenRideKm(), 35u);
  // Taking back the only leg does not clear the row: it shows Praha to Praha with 0 km, although
  // the model holds no legs.
  s.Route.UndoLeg();
  EXPECT_EQ(Columns(s.Screen, kRow, 1, 62), Padded("Praha"_kam) + "  -  " + Padded("Praha"_kam) +
                                                std::string(7, ' ') + "   0 km   ");
  EXPECT_TRUE(s.Route.Model().Legs().empty());
  const std::string row = s.Screen.RowText(kRow);
  s.Route.UndoLeg();  // nothing left to take back
  s.Route.CancelOpenRide();
  EXPECT_EQ(s.Screen.RowText(kRow), row);
  s.Route.StepAlong(kEast);  // begins the row afresh from column 1
  EXPECT_EQ(Columns(s.Screen, kRow, 1, 62), Padded("Praha"_kam) + "  -  " + Padded("Kolín"_kam) +
                                                std::string(7, ' ') + "  35 km   ");
}

// Dropping a ride removes its legs but not the movement: the participant stays in Brno, and the
// next ride starts there. Taking legs back, by contrast, returns to the earlier station.
TEST(CancelOpenRideTest, BlanksTheRowAndKeepsTheStation) {
  ScorerOnScreen s(SampleStations());
  s.Route.StepAlong(kEast);
  s.Route.StepAlong(kEast);
  s.Route.CancelOpenRide();
  // The name of the new start fills 20 columns and blanks fill the other 60, so nothing of the old
  // ride remains.
  EXPECT_EQ(s.Screen.RowText(kRow), Padded("Brno"_kam) + std::string(60, ' '));
  EXPECT_EQ(s.Screen.CursorColumn(), 63);
  EXPECT_EQ(s.Route.Model().CurrentStation(), 3);
  EXPECT_TRUE(s.Route.Model().Legs().empty());
  EXPECT_EQ(s.Route.Model().OpenRideKm(), 0u);
  s.Route.StepAlong(kWest);
  EXPECT_EQ(Columns(s.Screen, kRow, 1, 62), Padded("Brno"_kam) + "  -  " + Padded("Kolín"_kam) +
                                                std::string(7, ' ') + "  20 km   ");
}

}  // namespace
}  // namespace rally::scorer
