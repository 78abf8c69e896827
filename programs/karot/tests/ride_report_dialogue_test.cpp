/*
 * Runs the dialogue that saves a ride report, with scripted typing on an in-memory console, and
 * checks the rows it leaves on the screen and the bytes it leaves on disk. The fixture first rides
 * two fixed rides and notes the cursor row; a test then queues its typed lines, calls WriteReport
 * and reads the screen from that row down. The lines must be queued before WriteReport, which
 * takes its answers from them.
 */
#include "programs/karot/ride_report_dialogue.h"

#include <gtest/gtest.h>

#include "common/kamenicky.h"
#include "common/tests/test_support.h"
#include "programs/karot/tests/scorer_fixture.h"
#include "rally/scoring/ride_report.h"

namespace rally::scorer {
namespace {

using testing::ScorerOnScreen;

constexpr Direction kEast = Direction::East, kWest = Direction::West;

// Praha - Kolín - Brno - Jihlava re-classed from Sp to Os, then Jihlava -
// Brno again (0 km counted) as Sp.
void RideTwoRides(ParticipantScreen& route) {
  // 35 + 20 + 7 = 62 km for the first ride. The 7 km back to Brno raise only the bracketed total,
  // to 69.
  for (int k = 0; k < 3; ++k) route.StepAlong(kEast);
  route.CloseRide(scoring::kSemiFastTrain);
  route.CloseRide(scoring::kStoppingTrain);
  route.StepAlong(kWest);
  route.CloseRide(scoring::kSemiFastTrain);
}

// Both route texts are padded to 45 columns (20 + 25 and 14 + 31). Brno, which has no
// abbreviation, does not appear between KO and Jihlava.
std::string TwoRidesReport() {
  return std::string("Praha - KO - Jihlava") + std::string(25, ' ') + " Os   62 km     372 b.\r\n" +
         "Jihlava - Brno" + std::string(31, ' ') + " Sp    0 (7)      0 b.\r\n" + "\r\n" +
         std::string(46, ' ') + "Celkem km:   62 (69) \r\n" + std::string(46, ' ') +
         std::string("Celkem bodů: "_kam) + "  372 b.\r\n" + "\r\n";
}

class WriteRideReportTest : public ::testing::Test {
 protected:
  WriteRideReportTest() : s(testing::SampleStations()) {
    RideTwoRides(s.Route);
    // Taken after the rides, so that Dialogue leaves out the rows they wrote.
    firstRow = s.Screen.CursorRow();
  }
  void WriteReport() { WriteRideReport(s.Screen, scoring::RideReportText(s.Route.Model())); }
  // The dialogue's rows from where it began, trailing blanks cut.
  std::vector<std::string> Dialogue() const {
    std::vector<std::string> rows;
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
  // For an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
  // erased.
  for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
  return rows;
}

const std::string kNamePrompt = "Název výstupního souboru: (Enter = žádný) ";

TEST_F(WriteRideReportTest, WritesTheFileUnderATypedCzechName) {
  const std::string name = dir.File("jízda č. 1.txt");  // UTF-8 on disk
  s.Screen.TypeLine(Utf8ToKamenicky(name));
  WriteReport();
  EXPECT_EQ(rally::testing::ReadFileBytes(name), TwoRidesReport());
  EXPECT_EQ(Dialogue(), Rows({kNamePrompt + name, "Uloženo.", "", ""}));
}

TEST_F(WriteRideReportTest, EmptyNameWritesNothing) {
  s.Screen.TypeLine("");
  WriteReport();
  EXPECT_EQ(Dialogue(), Rows({kNamePrompt, "", ""}));
}

TEST_F(WriteRideReportTest, ExistingFileIsReplacedOnlyAfterYes) {
  const std::string name = dir.File("report.txt");
  rally::testing::WriteFileBytes(name, "old");
  // "x" and the empty line repeat the question, "n" leads back to the file name, and "ano" counts
  // as yes.
  for (const char* line : {name.c_str(), "x", "", "n", name.c_str(), "ano"})
    s.Screen.TypeLine(line);
  // Would answer a further name prompt if one came; its Enter is the one key still pending at the
  // end.
  s.Screen.TypeLine("");
  WriteReport();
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
  // The "a" is no file name: it answers the overwrite question, which comes up because /dev/full
  // exists.
  for (const std::string& line : {dir.Path(), missing, std::string("/dev/full"), std::string("a")})
    s.Screen.TypeLine(line);
  s.Screen.TypeLine("");
  WriteReport();
  EXPECT_EQ(
      Dialogue(),
      Rows({kNamePrompt + dir.Path(), "Nemohu vytvořit soubor " + dir.Path() + " .",
            kNamePrompt + missing, "Nemohu vytvořit soubor " + missing + " .",
            kNamePrompt + "/dev/full", "Soubor /dev/full již existuje.", "Mám ho přepsat? (a/n) a",
            "Nemohu zapsat soubor /dev/full : na disku není místo.", kNamePrompt, "", ""}));
}

}  // namespace
}  // namespace rally::scorer
