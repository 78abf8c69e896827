// Ride lines and totals as the console shows them.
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

constexpr Direction kEast = Direction::East, kWest = Direction::West;

// Builds the expected text of columns 1 to 74. The label must be two characters, the distance ten,
// and the points and the total six each, or the later fields shift: 20 + 5 + 20 + 7 + 10 + 6 + 6 =
// 74.
std::string RideLine(std::string_view from, std::string_view to, std::string_view label,
                     std::string_view km, std::string_view points, std::string_view total) {
  return PaddedRight(from, 20) + "  -  " + PaddedRight(to, 20) + "   " + std::string(label) + "  " +
         std::string(km) + std::string(points) + std::string(total);
}

// Text and background of columns first..last, which must all agree.
void ExpectColours(const console::MemoryConsole& screen, int row, int first, int last, int text,
                   int background) {
  for (int column = first; column <= last; ++column) {
    const console::Cell& cell = screen.At(row, column);
    // A failed assertion leaves only this helper, so a wrong stretch is reported once, at its
    // first bad column, and the test goes on.
    ASSERT_EQ(cell.Text, text) << "row " << row << " column " << column;
    ASSERT_EQ(cell.Background, background) << "row " << row << " column " << column;
  }
}

// A ride closed again before the next step is reclassed in place. The 35 km give 210 points at 6
// per km, 175 at 5 and 140 at 4, each result replacing the one before, in the total too.
TEST(CloseRideTest, RideLineThenReclassing) {
  ScorerOnScreen s(SampleStations());
  s.Route.StepAlong(kEast);
  s.Route.CloseRide(scoring::kStoppingTrain);
  EXPECT_EQ(Columns(s.Screen, 2, 1, 80),
            RideLine("Praha"_kam, "Kolín"_kam, "Os", "  35 km   ", "   210", "   210") +
                std::string(6, ' '));
  ExpectColours(s.Screen, 2, 1, 74, 15, 0);
  EXPECT_EQ(s.Screen.CursorRow(), 3);
  EXPECT_EQ(s.Screen.CursorColumn(), 1);
  // The colours return to grey on black after the line, so that the next row does not take on the
  // ride's colours.
  EXPECT_EQ(s.Screen.TextColour(), 7);
  EXPECT_EQ(s.Screen.BackgroundColour(), 0);

  for (int press = 0; press < 2; ++press) {  // pressing the same key again changes nothing
    s.Route.CloseRide(scoring::kSemiFastTrain);
    EXPECT_EQ(Columns(s.Screen, 2, 1, 74),
              RideLine("Praha"_kam, "Kolín"_kam, "Sp", "  35 km   ", "   175", "   175"));
    ExpectColours(s.Screen, 2, 1, 74, 15, 1);
    EXPECT_EQ(s.Screen.CursorRow(), 3);
    EXPECT_EQ(s.Route.Model().TotalPoints(), 175);
  }
  s.Route.CloseRide(scoring::kExpressTrain);
  ExpectColours(s.Screen, 2, 1, 74, 15, 4);
  EXPECT_EQ(s.Route.Model().TotalPoints(), 140);
  EXPECT_EQ(s.Route.Model().Legs()[0].ClassLabel, "R ");
  EXPECT_EQ(s.Route.Model().Legs()[0].Points, 140u);
  EXPECT_TRUE(s.Route.Model().Legs()[0].RideEnd);
}

TEST(CloseRideTest, RunningTotalOnlyOnTheLatestLine) {
  ScorerOnScreen s(SampleStations());
  s.Route.StepAlong(kEast);
  s.Route.CloseRide(scoring::kStoppingTrain);
  s.Route.StepAlong(kEast);
  s.Route.CloseRide(scoring::kExpressTrain);
  // Closing the second ride blanks the total on the first line but leaves that ride's own 210
  // points. The new line carries 210 + 20 x 4 = 290.
  EXPECT_EQ(Columns(s.Screen, 2, 63, 80), "   210" + std::string(12, ' '));
  ExpectColours(s.Screen, 2, 69, 74, 7, 0);
  EXPECT_EQ(Columns(s.Screen, 3, 1, 74),
            RideLine("Kolín"_kam, "Brno"_kam, "R ", "  20 km   ", "    80", "   290"));
  ExpectColours(s.Screen, 3, 1, 74, 15, 4);
  s.Route.StepAlong(kWest);  // over Kolín-Brno again: 0 km counted
  s.Route.CloseRide(scoring::kSemiFastTrain);
  EXPECT_EQ(Columns(s.Screen, 3, 69, 74), std::string(6, ' '));
  EXPECT_EQ(Columns(s.Screen, 4, 1, 74),
            RideLine("Brno"_kam, "Kolín"_kam, "Sp", "   0 (20) ", "     0", "   290"));
  // A ride without counted km still gets a full line in its class colour; it adds 0 points, so the
  // total stays at 290.
  ExpectColours(s.Screen, 4, 1, 74, 15, 1);
  // All three legs are travelled, 35 + 20 + 20 = 75 km, but the repeated one is not counted, which
  // leaves 55.
  EXPECT_EQ(s.Route.Model().Totals().Km, 75);
  EXPECT_EQ(s.Route.Model().Totals().CountedKm, 55);
}

TEST(CloseRideTest, BlackAndWhiteMode) {
  // The last argument turns colour off: every class then has a black background and only the label
  // tells them apart, while the text stays bright.
  ScorerOnScreen s(SampleStations(), 1, false);
  s.Route.StepAlong(kEast);
  s.Route.CloseRide(scoring::kSemiFastTrain);
  ExpectColours(s.Screen, 2, 1, 74, 15, 0);
  s.Route.CloseRide(scoring::kExpressTrain);
  ExpectColours(s.Screen, 2, 1, 74, 15, 0);
}

TEST(CloseRideTest, EmptyOpenRideDoesNothing) {
  ScorerOnScreen s(SampleStations());
  s.Route.StepAlong(kEast);
  // Leaves the row of an open ride on the screen with no legs behind it, the state in which there
  // is nothing to close.
  s.Route.UndoLeg();
  const std::string row = s.Screen.RowText(2);
  s.Route.CloseRide(scoring::kStoppingTrain);
  EXPECT_EQ(s.Screen.RowText(2), row);
  EXPECT_EQ(s.Screen.CursorRow(), 2);
  EXPECT_FALSE(s.Route.Model().JustClosed());
}

// 250 legs of 255 km in stopping trains: 382,500 points, far beyond 16 bits.
TEST(CloseRideTest, LongRoutesDoNotWrapAround) {
  ScorerOnScreen s(testing::MakeLine(251, 255));
  for (int k = 0; k < 250; ++k) s.Route.StepAlong(kEast);
  s.Route.CloseRide(scoring::kStoppingTrain);
  // Six digits fill the points field and the total field completely, so the two numbers touch.
  EXPECT_EQ(Columns(s.Screen, 2, 53, 74), "6375 km   382500382500");
  // Reclassing such a route must also take off the old points in full: 63,750 km at 5 per km give
  // 318,750.
  s.Route.CloseRide(scoring::kSemiFastTrain);
  EXPECT_EQ(Columns(s.Screen, 2, 63, 74), "318750318750");
  EXPECT_EQ(s.Route.Model().TotalPoints(), 318750);
}

TEST(ShowTotalsTest, BonusAndTotals) {
  ScorerOnScreen s(SampleStations());
  s.Route.StepAlong(kEast);
  s.Route.StepAlong(kWest);
  s.Route.CloseRide(scoring::kStoppingTrain);  // 70 km, 35 counted: 210 points
  // The answers are queued beforehand because the question reads them while the totals are being
  // shown.
  s.Screen.TypeLine("abc");
  s.Screen.TypeLine("99999999999");
  s.Screen.TypeLine("");
  s.Screen.TypeLine("20");
  EXPECT_TRUE(s.Route.ShowTotals(true));
  EXPECT_EQ(s.Screen.RowUtf8(4), "Bonifikace: abc");
  EXPECT_EQ(s.Screen.RowUtf8(5), "Bonifikace: 99999999999");
  // An empty answer does not repeat the question: the cursor just moves down and 20 is taken on
  // the next row. The two refused answers above each bring the question again.
  EXPECT_EQ(s.Screen.RowUtf8(6), "Bonifikace:");
  EXPECT_EQ(s.Screen.RowUtf8(7), "20");
  EXPECT_EQ(s.Screen.RowUtf8(8),
            std::string(25, ' ') + "Celkem km: 35 (70)       Celkem bodů: 230");
  EXPECT_EQ(s.Screen.RowUtf8(9), "");
  EXPECT_EQ(s.Screen.RowUtf8(10), "");
  EXPECT_EQ(s.Screen.CursorRow(), 10);
  EXPECT_EQ(s.Route.Model().TotalPoints(), 210);  // the bonus is in the total only
  EXPECT_EQ(s.Route.Model().Totals().Total, 230);
}

TEST(ShowTotalsTest, WithoutBonusQuestion) {
  ScorerOnScreen s(SampleStations());
  s.Route.StepAlong(kEast);
  s.Route.CloseRide(scoring::kExpressTrain);
  EXPECT_TRUE(s.Route.ShowTotals(false));
  // Without the bonus question the totals come right after one blank row. Counted and travelled km
  // are equal here, so no bracket is shown.
  EXPECT_EQ(s.Screen.RowUtf8(4), std::string(25, ' ') + "Celkem km: 35       Celkem bodů: 140");
  EXPECT_EQ(s.Screen.CursorRow(), 6);
}

TEST(ShowTotalsTest, NothingWithAnOpenRideOrNoLegs) {
  ScorerOnScreen s(SampleStations());
  // Refused first because there are no legs at all, and then, after the step, because the ride is
  // still open. Neither call may move the cursor or touch the leg.
  EXPECT_FALSE(s.Route.ShowTotals(true));
  s.Route.StepAlong(kEast);
  EXPECT_FALSE(s.Route.ShowTotals(true));
  EXPECT_EQ(s.Screen.CursorRow(), 2);
  EXPECT_EQ(s.Route.Model().Legs().size(), 1u);
}

}  // namespace
}  // namespace rally::scorer
