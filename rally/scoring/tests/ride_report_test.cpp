/*
 * Compares the text of RideReportText byte for byte with hand-made lines. The tests walk a
 * participant over a small map, close its rides and look at the padding, the text between the end
 * stations, the cut of long texts and the totals.
 */
#include "rally/scoring/ride_report.h"

#include <gtest/gtest.h>

#include <string>

#include "common/kamenicky.h"
#include "common/tests/test_support.h"
#include "rally/scoring/tests/model_maps.h"

namespace rally::scoring {
namespace {

using rally::testing::MakeStation;
using testing::kEast;
using testing::kWest;

// Praha - Kolín - Brno - Jihlava re-classed from Sp to Os, then Jihlava -
// Brno again (0 km counted) as Sp.
void RideTwoRides(Participant& p) {
  for (int k = 0; k < 3; ++k) p.StepAlong(kEast);
  p.CloseRide(kSemiFastTrain);
  // With no step since the last close, this changes the class of the same ride instead of closing
  // a second one.
  p.CloseRide(kStoppingTrain);
  p.StepAlong(kWest);
  p.CloseRide(kSemiFastTrain);
}

TEST(RideReportTextTest, ExactBytes) {
  const StationTable map = testing::SampleMap();
  Participant p(map, 1);
  RideTwoRides(p);
  p.SetBonus(20);  // shown on screen only
  // The ride text is padded to 45 characters: "Praha - KO - Jihlava" has 20, so 25 spaces follow.
  // The 62 km in Os give 62 * 6 = 372 points; the way back adds 7 km to the 69 travelled but
  // nothing to the 62 counted.
  EXPECT_EQ(RideReportText(p), std::string("Praha - KO - Jihlava") + std::string(25, ' ') +
                                   " Os   62 km     372 b.\r\n" + "Jihlava - Brno" +
                                   std::string(31, ' ') + " Sp    0 (7)      0 b.\r\n" + "\r\n" +
                                   std::string(46, ' ') + "Celkem km:   62 (69) \r\n" +
                                   std::string(46, ' ') + std::string("Celkem bodů: "_kam) +
                                   "  372 b.\r\n" + "\r\n");
}

TEST(RideReportTextTest, AnOpenRideIsLeftOut) {
  const StationTable map = testing::SampleMap();
  Participant p(map, 1);
  p.StepAlong(kEast);
  p.CloseRide(kExpressTrain);
  // Taken while no ride is open, so the extra step below must leave the text as it is.
  const std::string closed = RideReportText(p);
  p.StepAlong(kEast);
  EXPECT_EQ(RideReportText(p), closed);
}

TEST(RideReportTextTest, LongRideTextsGetNoPadding) {
  const std::string twenty = "Dvacetiznakovy nazev";
  StationTable map = rally::testing::MakeTable({
      MakeStation(twenty, {{kEast, 2, 1}}),
      MakeStation("Mezi", {{kEast, 3, 1}}),
      MakeStation("Sedmnactiznakovy.", {{kEast, 4, 1}, {kWest, 2, 1}}),
      MakeStation(twenty),
  });
  map.Records[2].SetAbbreviation("KO");
  map.Records[3].SetAbbreviation("ABCDEFGH");
  Participant p(map, 1);
  p.StepAlong(kEast);
  p.StepAlong(kEast);
  // 20 + 3 + 2 + 3 + 17 characters, so no space is added before the one that parts the class from
  // the text.
  p.CloseRide(kExpressTrain);  // 45 characters exactly
  p.StepAlong(kWest);
  p.StepAlong(kEast);
  p.StepAlong(kEast);
  // The first two legs repeat the stretch between stations 2 and 3 and count nothing; the last one
  // counts 1 km, hence 1 (3) and 4 points.
  p.CloseRide(kExpressTrain);  // 17 + 3 + 2 + 3 + 8 + 3 + 20
  const std::string report = RideReportText(p);
  EXPECT_EQ(report.substr(0, report.find("\r\n")),
            twenty + " - KO - Sedmnactiznakovy. R     2 km       8 b.");
  // The 2 skips the CR LF itself, so the second line starts at its first character.
  const std::size_t second = report.find("\r\n") + 2;
  EXPECT_EQ(report.substr(second, report.find("\r\n", second) - second),
            "Sedmnactiznakovy. - KO - ABCDEFGH - " + twenty + " R     1 (3)      4 b.");
}

TEST(RideReportTextTest, ViaTextIsCutAt255Characters) {
  StationTable line = testing::LineMap(40, 1);
  for (std::size_t k = 1; k <= 40; ++k) line.Records[k].SetAbbreviation("ABCDEFGH");
  Participant p(line, 1);
  for (int k = 0; k < 39; ++k) p.StepAlong(kEast);
  p.CloseRide(kStoppingTrain);
  const std::string report = RideReportText(p);
  std::string via;
  // The 38 stations between the ends make 38 * 8 + 37 * 3 = 415 characters. The cut at 255 falls
  // after 23 whole pieces of 11 and the letters "AB" of the next; the last station still follows
  // it.
  for (int k = 0; k < 38; ++k) via += (k ? " - " : "") + std::string("ABCDEFGH");
  EXPECT_EQ(report.substr(0, report.find("\r\n")),
            "S1 - " + via.substr(0, 255) + " - S40 Os   39 km     234 b.");
}

TEST(RideReportTextTest, WideFiguresAreWrittenInFull) {
  const StationTable line = testing::LineMap(251, 255);
  Participant p(line, 1);
  for (int k = 0; k < 250; ++k) p.StepAlong(kEast);
  p.CloseRide(kStoppingTrain);
  // 250 * 255 = 63750 km is cut to its first four digits, while the 382500 points keep all six and
  // widen their five-place column. The stations have no abbreviations, so only the two ends are
  // named.
  EXPECT_EQ(RideReportText(p), "S1 - S251" + std::string(36, ' ') +
                                   " Os 6375 km   382500 b.\r\n\r\n" + std::string(46, ' ') +
                                   "Celkem km: 6375 km   \r\n" + std::string(46, ' ') +
                                   std::string("Celkem bodů: "_kam) + "382500 b.\r\n\r\n");
}

}  // namespace
}  // namespace rally::scoring
