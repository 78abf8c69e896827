/*
 * Checks the ride report twice over: as text built from the scorer's state, and as a file saved
 * through the name dialogue. The text tests step along a station table, close rides and compare
 * RideReportText with exact strings, without touching the disk. The dialogue tests start from a
 * fixture with two closed rides and saving switched on, queue the typed lines, then call
 * WriteRideReport, which takes settings, rides and console from that one state. They compare the
 * screen rows from the dialogue's start and, where one is written, the file.
 */
#include "scorer/ride_report.h"

#include <gtest/gtest.h>

#include "common/kamenicky.h"
#include "common/numbers.h"
#include "common/tests/test_support.h"
#include "scorer/rides.h"
#include "scorer/route_entry.h"
#include "scorer/tests/scorer_fixture.h"

namespace rally::scorer {
namespace {

using testing::ScorerOnScreen;

// In the tables used here, direction 3 goes to the next station number and 7 to the previous one.
constexpr std::size_t kEast = 3, kWest = 7;

// Praha - Kolín - Brno - Jihlava re-classed from Sp to Os, then Jihlava -
// Brno again (0 km counted) as Sp.
void RideTwoRides(Scorer& scorer) {
  // 35 + 20 + 7 = 62 km. Closing twice in a row re-classes the ride instead of adding another, so
  // only the Os price counts: 62 x 6 = 372.
  for (int k = 0; k < 3; ++k) StepAlong(scorer, kEast);
  CloseRide(scorer, kSemiFastTrain);
  CloseRide(scorer, kStoppingTrain);
  StepAlong(scorer, kWest);
  CloseRide(scorer, kSemiFastTrain);
}

// The class starts after a 45-character ride text and one blank; the totals are indented by 46.
// Lines end in CR LF, and the heading is in the Kamenický encoding, so the comparison is by bytes
// and not by UTF-8 text.
std::string TwoRidesReport() {
  return std::string("Praha - KO - Jihlava") + std::string(25, ' ') + " Os   62 km     372 b.\r\n" +
         "Jihlava - Brno" + std::string(31, ' ') + " Sp    0 (7)      0 b.\r\n" + "\r\n" +
         std::string(46, ' ') + "Celkem km:   62 (69) \r\n" + std::string(46, ' ') +
         std::string("Celkem bodů: "_kam) + "  372 b.\r\n" + "\r\n";
}

TEST(RideReportTextTest, ExactBytes) {
  ScorerOnScreen s(testing::SampleStations());
  RideTwoRides(s.State);
  // The report's total must stay at 372, not 392.
  s.State.Participant.Bonus = 20;  // shown on screen only
  EXPECT_EQ(RideReportText(s.State), TwoRidesReport());
}

// The ride text has a field of 45 characters. The first ride fills it exactly (20 + 3 + 2 + 3 +
// 17), the second needs 56 and pushes the figures to the right instead of being cut.
TEST(RideReportTextTest, LongRideTextsGetNoPadding) {
  const std::string twenty = "Dvacetiznakovy nazev";
  ScorerOnScreen s(testing::MakeStations({
      {twenty, "", {{3, 2, 1}}},
      {"Mezi", "KO", {{3, 3, 1}}},
      {"Sedmnactiznakovy.", "ABCDEFGH", {{3, 4, 1}, {7, 2, 1}}},
      {twenty, "", {}},
  }));
  StepAlong(s.State, kEast);
  StepAlong(s.State, kEast);
  CloseRide(s.State, kExpressTrain);  // 45 characters exactly
  // Back to Mezi and forth again repeats a link already counted, and only the last leg is new: 1
  // km counted of 3 ridden, 1 x 4 = 4 points. The ride passes its own starting station, which then
  // appears a second time, by abbreviation.
  StepAlong(s.State, kWest);
  StepAlong(s.State, kEast);
  StepAlong(s.State, kEast);
  CloseRide(s.State, kExpressTrain);  // 17 + 3 + 2 + 3 + 8 + 3 + 20
  const std::string report = RideReportText(s.State);
  EXPECT_EQ(report.substr(0, report.find("\r\n")),
            twenty + " - KO - Sedmnactiznakovy. R     2 km       8 b.");
  const std::size_t second = report.find("\r\n") + 2;
  EXPECT_EQ(report.substr(second, report.find("\r\n", second) - second),
            "Sedmnactiznakovy. - KO - ABCDEFGH - " + twenty + " R     1 (3)      4 b.");
}

// The 38 stations between the ends would give 38 x 8 + 37 x 3 = 415 characters. The cut at 255
// keeps 23 abbreviations with their separators (253) and "AB" of the next one; the end station
// still follows in full.
TEST(RideReportTextTest, ViaTextIsCutAt255Characters) {
  StationTable line = testing::MakeLine(40, 1);
  // Station records count from 1. The abbreviations must be set before the table is moved into the
  // scorer below.
  for (std::size_t k = 1; k <= 40; ++k) line.Records[k].SetAbbreviation("ABCDEFGH");
  ScorerOnScreen s(std::move(line));
  for (int k = 0; k < 39; ++k) StepAlong(s.State, kEast);
  CloseRide(s.State, kStoppingTrain);
  const std::string report = RideReportText(s.State);
  std::string via;
  for (int k = 0; k < 38; ++k) via += (k ? " - " : "") + std::string("ABCDEFGH");
  EXPECT_EQ(report.substr(0, report.find("\r\n")),
            "S1 - " + via.substr(0, 255) + " - S40 Os   39 km     234 b.");
}

TEST(RideReportTextTest, WideFiguresAreWrittenInFull) {
  ScorerOnScreen s(testing::MakeLine(251, 255));
  for (int k = 0; k < 250; ++k) StepAlong(s.State, kEast);
  // The stations of this line have no abbreviations, so the 249 passed on the way leave no trace
  // and the ride text is just "S1 - S251", 9 characters padded by 36.
  CloseRide(s.State, kStoppingTrain);
  EXPECT_EQ(RideReportText(s.State), "S1 - S251" + std::string(36, ' ') +
                                         " Os 6375 km   382500 b.\r\n\r\n" + std::string(46, ' ') +
                                         "Celkem km: 6375 km   \r\n" + std::string(46, ' ') +
                                         std::string("Celkem bodů: "_kam) + "382500 b.\r\n\r\n");
}

class WriteRideReportTest : public ::testing::Test {
 protected:
  WriteRideReportTest() : s(testing::SampleStations()) {
    // Without this setting WriteRideReport returns before it asks for a name, and the dialogue
    // tests would have nothing to check.
    s.State.Settings.SaveRides = true;
    RideTwoRides(s.State);
    firstRow = s.Screen.CursorRow();
  }
  // The dialogue's rows from where it began, trailing blanks cut.
  std::vector<std::string> Dialogue() const {
    std::vector<std::string> rows;
    // Runs up to and including the cursor's row, so even an untouched screen gives one empty row.
    for (int row = firstRow; row <= s.Screen.CursorRow(); ++row)
      rows.push_back(s.Screen.RowUtf8(row));
    return rows;
  }
  rally::testing::TempDir dir;
  ScorerOnScreen s;
  int firstRow = 0;
};

// Rows as RowUtf8 gives them: trailing blanks cut.
std::vector<std::string> Rows(std::vector<std::string> rows) {
  // An all-blank row ends up empty: npos + 1 is 0, and the erase starts at the first character.
  for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
  return rows;
}

const std::string kNamePrompt = "Název výstupního souboru: (Enter = žádný) ";

TEST_F(WriteRideReportTest, WritesTheFileUnderATypedCzechName) {
  const std::string name = dir.File("jízda č. 1.txt");  // UTF-8 on disk
  // The keyboard delivers Kamenický bytes, so the name is typed in that encoding, while the file
  // is looked up under its UTF-8 name.
  s.Screen.TypeLine(Utf8ToKamenicky(name));
  WriteRideReport(s.State);
  EXPECT_EQ(rally::testing::ReadFileBytes(name), TwoRidesReport());
  EXPECT_EQ(Dialogue(), Rows({kNamePrompt + name, "Uloženo.", "", ""}));
}

TEST_F(WriteRideReportTest, EmptyNameWritesNothing) {
  s.Screen.TypeLine("");
  WriteRideReport(s.State);
  EXPECT_EQ(Dialogue(), Rows({kNamePrompt, "", ""}));
}

// No keys are queued, and the single empty row shows that the cursor never left its starting
// place.
TEST_F(WriteRideReportTest, NothingAskedWhenRidesAreNotSaved) {
  s.State.Settings.SaveRides = false;
  WriteRideReport(s.State);
  EXPECT_EQ(Dialogue(), Rows({""}));
}

TEST_F(WriteRideReportTest, ExistingFileIsReplacedOnlyAfterYes) {
  const std::string name = dir.File("report.txt");
  rally::testing::WriteFileBytes(name, "old");
  // The answers in order: a name, two that are neither yes nor no, a refusal that returns to the
  // name, the same name again, and a yes.
  for (const char* line : {name.c_str(), "x", "", "n", name.c_str(), "ano"})
    s.Screen.TypeLine(line);
  s.Screen.TypeLine("");
  WriteRideReport(s.State);
  const std::string exists = "Soubor " + name + " již existuje.";
  const std::string question = "Mám ho přepsat? (a/n) ";
  EXPECT_EQ(Dialogue(), Rows({kNamePrompt + name, exists, question + "x", question, question + "n",
                              kNamePrompt + name, exists, question + "ano", "Uloženo.", "", ""}));
  EXPECT_EQ(rally::testing::ReadFileBytes(name), TwoRidesReport());
  EXPECT_EQ(s.Screen.PendingKeys(), 1u);  // the last empty line was never needed
}

TEST_F(WriteRideReportTest, NamesThatCannotBeWrittenAreAskedAgain) {
  // A folder, a folder that does not exist, and a device that takes no
  // bytes: the last one fails only when the report is written.
  const std::string missing = dir.File("no/such.txt");
  // The first two names fail at once, with no question. /dev/full exists, so it takes the extra
  // "a" to agree to overwriting before the write itself fails.
  for (const std::string& line : {dir.Path(), missing, std::string("/dev/full"), std::string("a")})
    s.Screen.TypeLine(line);
  s.Screen.TypeLine("");
  WriteRideReport(s.State);
  EXPECT_EQ(
      Dialogue(),
      Rows({kNamePrompt + dir.Path(), "Nemohu vytvořit soubor " + dir.Path() + " .",
            kNamePrompt + missing, "Nemohu vytvořit soubor " + missing + " .",
            kNamePrompt + "/dev/full", "Soubor /dev/full již existuje.", "Mám ho přepsat? (a/n) a",
            "Nemohu zapsat soubor /dev/full : na disku není místo.", kNamePrompt, "", ""}));
}

}  // namespace
}  // namespace rally::scorer
