// Whole runs of the scorer on the in-memory console: start-up, the screens
// that begin and end it, and the questions it repeats.
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/kamenicky.h"
#include "common/numbers.h"
#include "common/tests/test_support.h"
#include "programs/karot/session.h"
#include "programs/karot/tests/scorer_fixture.h"

namespace rally::scorer {
namespace {

using console::MemoryConsole;

// Runs in the test's folder, so that names without a path land there.
class SessionTest : public ::testing::Test {
 protected:
  // The folder is changed before route.map is written, because that name has no path and must land
  // in the temporary folder. The old folder is kept for the destructor.
  SessionTest() {
    if (::getcwd(previous_, sizeof previous_) == nullptr) throw std::runtime_error("getcwd");
    if (::chdir(dir_.Path().c_str()) != 0) throw std::runtime_error("chdir");
    rally::testing::WriteFileBytes("route.map", testing::MapBytes(testing::SampleStations()));
  }
  // This body runs before dir_ is destroyed, so the process has already left the temporary folder
  // by then.
  ~SessionTest() override { [[maybe_unused]] const int rc = ::chdir(previous_); }

  // Typed input has to be queued on the screen before this call. When the script runs out the
  // session ends with Ctrl-Break, which is how many of these tests stop it.
  SessionEnd Run(const std::vector<std::string>& parameters) {
    return RunSession(parameters, screen);
  }

  std::vector<std::string> Rows(int first, int last) const {
    std::vector<std::string> rows;
    for (int row = first; row <= last; ++row) rows.push_back(screen.RowUtf8(row));
    return rows;
  }

  // An ASSERT failure leaves only this helper; the test that called it goes on. Columns from 79 on
  // are not looked at.
  void ExpectRowColours(int row, int text, int background) const {
    for (int column = 1; column <= 78; ++column) {
      ASSERT_EQ(screen.At(row, column).Text, text) << "row " << row << " column " << column;
      ASSERT_EQ(screen.At(row, column).Background, background) << "row " << row;
    }
  }

  MemoryConsole screen;

 private:
  rally::testing::TempDir dir_;
  char previous_[4096];
};

TEST_F(SessionTest, SaveQuestionTitleAndCtrlBreakAtTheStartPrompt) {
  // Three answers to the question about saving: the empty line and "x" are not accepted, "ano" is.
  // The title then starts at row 1, with nothing of the question left above it.
  for (const char* answer : {"", "x", "ano"}) screen.TypeLine(answer);
  EXPECT_EQ(Run({"route.map"}),
            SessionEnd::CtrlBreak);  // the script ends at the prompt: Ctrl-Break
  EXPECT_EQ(Rows(1, 10), (std::vector<std::string>{
                             "", "                    KAROT verze 1.0,  autor Harvelostinkar", "",
                             "                      KORESPONDENČNÍ A ŽELEZNIČNÍ RALLYE", "", "",
                             "Mapa obsahuje 4 stanic", "", "Číslo startovní stanice: ^C", ""}));
  for (int row = 1; row <= 5; ++row) ExpectRowColours(row, 2, 6);  // background 14 shows as 6
  EXPECT_EQ(screen.At(1, 79).Background, 0);
  ExpectRowColours(7, 7, 0);
  EXPECT_EQ(screen.CursorRow(), 10);
}

TEST_F(SessionTest, FarewellAfterStationZero) {
  // With the map and /U+ given, no earlier question is asked, so this line reaches the start
  // prompt, where 0 ends the program.
  screen.TypeLine("0");
  EXPECT_EQ(Run({"route.map", "/U+"}), SessionEnd::Farewell);
  EXPECT_EQ(
      Rows(1, 6),
      (std::vector<std::string>{
          "", "                KAROT   -   KORESPONDENČNÍ A ŽELEZNIČNÍ RALLYE", "",
          "       Děkuji za použití programu                        Harvelostinkar", "", ""}));
  for (int row = 1; row <= 5; ++row) ExpectRowColours(row, 2, 6);
  EXPECT_EQ(screen.CursorRow(), 6);
  // The farewell is written in 2 on 6; the colours must be back at 7 on 0 when the session
  // returns.
  EXPECT_EQ(screen.TextColour(), 7);
  EXPECT_EQ(screen.BackgroundColour(), 0);
}

TEST_F(SessionTest, MapNames) {
  // The file exists in upper case only. The parameter "upper.map" finds it at the second try,
  // while the same name typed at the prompt does not. This needs a file system that tells the
  // cases apart.
  rally::testing::WriteFileBytes("UPPER.MAP", testing::MapBytes(testing::MakeLine(7, 1)));
  struct Case {
    std::vector<std::string> Parameters;
    std::string Typed;  // at the file name prompt
    std::vector<std::string> Rows;
  };
  const std::vector<Case> cases = {
      // Tried as typed, then in upper case.
      {{"upper.map", "/u-"},
       "",
       {"", "                    KAROT verze 1.0,  autor Harvelostinkar"}},
      {{"chybí.map"}, "", {"", "Nemohu přečíst datový soubor CHYBí.MAP", "", ""}},
      {{},
       "route.map",
       {"Zadej jméno datového souboru: route.map", "Mám ukládat okruhy do souboru? (a/n) ^C"}},
      // A typed name is used as typed.
      {{},
       "upper.map",
       {"Zadej jméno datového souboru: upper.map", "", "Nemohu přečíst datový soubor upper.map",
        ""}},
  };
  // The upper-case try changes ASCII letters only, which is why the message shows CHYBí.MAP with a
  // small í.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed + (c.Parameters.empty() ? "" : c.Parameters.front()));
    screen = MemoryConsole();
    // An empty Typed means that no file name prompt is expected. Typing an empty line anyway would
    // leave an answer for a later question.
    if (!c.Typed.empty()) screen.TypeLine(Utf8ToKamenicky(c.Typed));
    Run(c.Parameters);
    EXPECT_EQ(Rows(1, static_cast<int>(c.Rows.size())), c.Rows);
  }
  // The loop compares rows and drops the result of Run, so the value for an unreadable map is
  // checked here on a new screen.
  screen = MemoryConsole();
  EXPECT_EQ(Run({"chybí.map"}), SessionEnd::MapNotRead);
}

// One unknown switch refuses the whole command line, although the map it names exists.
TEST_F(SessionTest, UsageMessage) {
  EXPECT_EQ(Run({"route.map", "/X"}), SessionEnd::ParametersRefused);
  EXPECT_EQ(
      Rows(1, 5),
      (std::vector<std::string>{
          "", "Chybné parametry",
          "Správné použití:  KAROT  [DatovýSoubor]  [/u+]  [/u-]  [/cb]  [/sxx]  [/b-]", "", ""}));
}

TEST_F(SessionTest, StartPromptAsksAgainUntilAStationOfTheTable) {
  // A line of blanks is not an answer: reading goes on in the next row without a new prompt, so
  // $1F4 stands there alone. It is 256 + 240 + 4 = 500, the last station of the table, and is
  // accepted although the map has only 4.
  for (const char* line : {"-1", "501", "x", "   ", "$1F4"}) screen.TypeLine(line);
  Run({"route.map", "/u-"});
  EXPECT_EQ(Rows(9, 15), (std::vector<std::string>{
                             "Číslo startovní stanice: -1", "Číslo startovní stanice: 501",
                             "Číslo startovní stanice: x", "Číslo startovní stanice:", "$1F4", "",
                             std::string(20, ' ') + "^C"}));  // station 500 has an empty name
}

// 501 is one past the table, so the switch is passed over and the usual prompt appears; the typed
// 2 then starts at Kolín.
TEST_F(SessionTest, AFixedStartOutsideTheTableIsAskedFor) {
  screen.TypeLine("2");
  Run({"route.map", "/s501", "/u-"});
  EXPECT_EQ(screen.RowUtf8(9), "Číslo startovní stanice: 2");
  EXPECT_EQ(screen.RowUtf8(11), "Kolín               ^C");
}

TEST_F(SessionTest, ALargerMapIsUsedWholeAndAPartRecordIgnored) {
  // The 30 extra bytes are less than one record and do not raise the count above 600. The table
  // grows with the map, so 600 is a valid start here and 601 is not.
  rally::testing::WriteFileBytes(
      "big.map", testing::MapBytes(testing::MakeLine(600, 1)) + std::string(30, 'x'));
  for (const char* line : {"601", "600"}) screen.TypeLine(line);
  Run({"big.map", "/u-"});
  EXPECT_EQ(Rows(7, 12), (std::vector<std::string>{
                             "Mapa obsahuje 600 stanic", "", "Číslo startovní stanice: 601",
                             "Číslo startovní stanice: 600", "", "S600                ^C"}));
}

// An empty file holds no station; 100 bytes hold one. Numbers beyond N name
// empty stations that a link may lead to, but that lead nowhere.
TEST_F(SessionTest, SmallMapsAndTheEmptyStationsBeyondThem) {
  // Cut to 100 bytes, this map keeps S1 whole and loses S2. The link from S1 to station 2 remains,
  // so the step east is made, 5 km long, to a station with a blank name.
  const std::string twoStations = testing::MapBytes(testing::MakeLine(2, 5));
  struct Case {
    std::string Bytes;
    std::vector<std::string> Rows;
  };
  const Case cases[] = {
      {"", {"Mapa obsahuje 0 stanic", "", "Číslo startovní stanice: 1", "", Spaces(20) + "^C"}},
      {twoStations.substr(0, 100),
       {"Mapa obsahuje 1 stanic", "", "Číslo startovní stanice: 1", "",
        "S1" + Spaces(18) + "  -  " + Spaces(27) + "   5 km   ^C"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Rows.front());
    rally::testing::WriteFileBytes("small.map", c.Bytes);
    screen = MemoryConsole();
    screen.TypeLine("1");
    // In the empty map neither step finds a link, so the row shows just the blank name and ^C.
    screen.TypeText(";;");  // the second step finds no link in the empty station
    EXPECT_EQ(Run({"small.map", "/u-"}), SessionEnd::CtrlBreak);
    EXPECT_EQ(Rows(7, 11), c.Rows);
  }
}

// With a leg on the route, F10 gives up this participant and returns to the start prompt. The
// session ends there only because the script does.
TEST_F(SessionTest, F10DropsAParticipantWithLegs) {
  screen.TypeLine("1");
  screen.TypeText(";");
  screen.TypeKey(term::kKeyF10);
  EXPECT_EQ(Run({"route.map", "/u-"}), SessionEnd::CtrlBreak);
  EXPECT_EQ(Rows(11, 14), (std::vector<std::string>{"Praha" + Spaces(15) + "  -  " + "Kolín" +
                                                        Spaces(15) + Spaces(7) + "  35 km",
                                                    "", "Číslo startovní stanice: ^C", ""}));
}

TEST_F(SessionTest, FixedStartAndBonusAskedAgain) {
  // One step east to Kolín, the ride closed as Os, then the end of the route: 35 km give 210
  // points, 6 per km.
  screen.TypeText(";zv");
  // "deset" is no number and the question comes again; -10 is accepted and lowers the total from
  // 210 to 200.
  for (const char* line : {"deset", "-10"}) screen.TypeLine(line);
  screen.TypeText(";");
  EXPECT_EQ(Run({"route.map", "/s1", "/u-"}), SessionEnd::CtrlBreak);
  EXPECT_EQ(Rows(9, 16),
            (std::vector<std::string>{
                "", "Praha                 -  Kolín                  Os    35 km      210   210",
                "", "Bonifikace: deset", "Bonifikace: -10",
                "                         Celkem km: 35       Celkem bodů: 200", "", ""}));
  EXPECT_TRUE(screen.RowUtf8(17).starts_with("Praha"));  // the next one starts there unasked
}

// Without the bonus question and without saving: the totals, then the next
// participant at once.
TEST_F(SessionTest, TotalsWithoutQuestionsThenTheNextParticipant) {
  // The same 35 km closed as R give 140 points, 4 per km. With /b- no bonus is asked for and the
  // total stays 140.
  screen.TypeText(";cv");
  EXPECT_EQ(Run({"route.map", "/s1", "/u-", "/b-"}), SessionEnd::CtrlBreak);
  EXPECT_EQ(Rows(9, 15),
            (std::vector<std::string>{
                "", "Praha                 -  Kolín                  R     35 km      140   140",
                "", "                         Celkem km: 35       Celkem bodů: 140", "", "",
                "Praha               ^C"}));
}

// F10 right after the totals: the next participant has no legs yet.
TEST_F(SessionTest, F10AfterTheTotalsSaysFarewell) {
  screen.TypeText(";cv");
  // /s1 has already put the next participant at Praha, so F10 arrives at a route without legs and
  // ends the session instead of asking for a new start.
  screen.TypeKey(term::kKeyF10);
  EXPECT_EQ(Run({"route.map", "/s1", "/u-", "/b-"}), SessionEnd::Farewell);
  EXPECT_EQ(screen.RowUtf8(4),
            "       Děkuji za použití programu                        Harvelostinkar");
}

}  // namespace
}  // namespace rally::scorer
