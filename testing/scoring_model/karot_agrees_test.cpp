// The real karot, its keys piped in, against the model: each participant's
// ride lines and totals line as the screen shows them at the end, and the
// ride report file it writes. One run a map scores all its participants.
#include <array>
#include <sstream>

#include <gtest/gtest.h>

#include "common/kamenicky.h"
#include "common/tests/test_support.h"
#include "testing/scoring_model/stream_screen.h"
#include "testing/scoring_model/test_cases.h"

namespace rally::model {
namespace {

// Without its blank: a row that shows nothing more is trimmed.
constexpr std::string_view kStartPrompt = "Číslo startovní stanice:";
constexpr std::string_view kF10 = "\x1b[21~";

std::string ReportName(std::size_t participant) {
  return "r" + std::to_string(participant) + ".txt";
}

// A whole number as the referee may type it, in turn: plainly, in hex after
// a blank line, with a sign and leading blanks.
std::string Typed(std::int64_t value, std::size_t turn) {
  std::ostringstream text;
  if (turn % 3 == 1 && value >= 0)
    text << "  \r$" << std::hex << std::uppercase << value;
  else if (turn % 3 == 2)
    text << "  " << (value >= 0 ? "+" : "") << value;
  else
    text << value;
  return text.str() + "\r";
}

// With /B- there is no bonus question and the bonus is 0.
std::string KeysOf(const MapCase& mapCase, bool askBonus) {
  std::string keys = "a\r";
  for (std::size_t n = 0; n < mapCase.Participants.size(); ++n) {
    const ParticipantScript& p = mapCase.Participants[n];
    keys += Typed(p.Start, n);
    for (const Action& action : p.Actions) keys += action.Keys;
    if (p.Finished)
      keys += "v" + (askBonus ? Typed(p.Bonus, n + 1) : "") + ReportName(n + 1) + "\r";
    else
      keys += kF10;
  }
  return keys + "0\r";
}

std::string Utf8Trimmed(std::string_view kamenicky) {
  std::string text = KamenickyToUtf8(kamenicky);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool IsRideLine(const StreamScreen& screen, std::size_t row) {
  const std::string label = screen.Columns(row, 49, 2);
  return screen.Columns(row, 21, 5) == "  -  " && (label == "Os" || label == "Sp" || label == "R ");
}

// What each participant's rows show: from one start prompt to the next.
struct Shown {
  std::vector<std::size_t> RideRows;
  std::vector<std::string> TotalsLines;
  std::string LastRow;  // the row on which the next participant was asked for
};

std::vector<Shown> ShownParticipants(const StreamScreen& screen) {
  std::vector<Shown> shown;
  const std::string totalsStart = std::string(25, ' ') + "Celkem km: ";
  for (std::size_t row = 0; row < screen.RowCount(); ++row) {
    const std::string text = screen.Row(row);
    if (text.starts_with(kStartPrompt)) {
      // F10 ends the row with two line ends before the prompt.
      if (!shown.empty() && row >= 2) shown.back().LastRow = screen.Row(row - 2);
      shown.emplace_back();
    }
    if (shown.empty()) continue;
    if (IsRideLine(screen, row)) shown.back().RideRows.push_back(row);
    if (text.starts_with(totalsStart)) shown.back().TotalsLines.push_back(text);
  }
  return shown;
}

// The SGR background of a ride line in colour mode, by class: black, blue,
// red; with /CB every ride is on black.
constexpr std::array<int, 3> kClassBackground = {40, 44, 41};
constexpr int kBlack = 40;

TEST(KarotAgreesWithTheModel, OnTheScreenAndInTheRideReport) {
  std::size_t mapNumber = 0;
  for (const MapCase& mapCase : AllCases()) {
    // Each map in turn without and with /B- and /CB.
    const bool askBonus = mapNumber % 2 == 0, colourMode = mapNumber / 2 % 2 == 0;
    ++mapNumber;
    std::vector<std::string> args = {"map.map"};
    if (!askBonus) args.push_back("/B-");
    if (!colourMode) args.push_back("/cb");
    SCOPED_TRACE(mapCase.Name + (askBonus ? "" : " /B-") + (colourMode ? "" : " /cb"));
    rally::testing::TempDir dir;
    dir.Write("map.map", rally::testing::MapFileBytes(mapCase.Map));
    const rally::testing::CommandResult run =
        rally::testing::RunProgram(KAROT_PATH, dir.Path(), KeysOf(mapCase, askBonus), {}, args);
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
    const StreamScreen screen(run.Out);
    const std::vector<Shown> shown = ShownParticipants(screen);
    // The last prompt is the one answered with 0.
    ASSERT_EQ(shown.size(), mapCase.Participants.size() + 1);
    for (std::size_t n = 0; n < mapCase.Participants.size(); ++n) {
      SCOPED_TRACE("participant " + std::to_string(n + 1));
      const ParticipantScript& p = mapCase.Participants[n];
      const RulesModel model = Replay(mapCase, p);
      const std::vector<std::string> rideLines = model.ScreenRideLines();
      const std::vector<ModelRide> rides = model.Rides();
      ASSERT_EQ(shown[n].RideRows.size(), rideLines.size());
      for (std::size_t k = 0; k < rideLines.size(); ++k) {
        SCOPED_TRACE("ride " + std::to_string(k + 1));
        const std::size_t row = shown[n].RideRows[k];
        EXPECT_EQ(screen.Row(row), Utf8Trimmed(rideLines[k]));
        const int background =
            colourMode ? kClassBackground.at(static_cast<std::size_t>(rides[k].Class)) : kBlack;
        // The points are in the class's colour; an earlier ride's total is
        // blanked in black.
        EXPECT_EQ(screen.Background(row, 1), background);
        EXPECT_EQ(screen.Background(row, 68), background);
        EXPECT_EQ(screen.Background(row, 74), k + 1 == rides.size() ? background : kBlack);
      }
      const std::string reportFile = dir.File(ReportName(n + 1));
      if (p.Finished) {
        EXPECT_EQ(
            shown[n].TotalsLines,
            std::vector<std::string>{Utf8Trimmed(model.ScreenTotalsLine(askBonus ? p.Bonus : 0))});
        EXPECT_EQ(rally::testing::ReadFileBytes(reportFile), model.ReportBytes());
      } else {
        if (!model.OpenEmpty()) {
          EXPECT_EQ(shown[n].LastRow, Utf8Trimmed(model.ScreenOpenRideRow()));
        }
        EXPECT_TRUE(shown[n].TotalsLines.empty());
        EXPECT_FALSE(rally::testing::PathExists(reportFile));
      }
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace rally::model
