// The real karot, its keys piped in, against the model: each participant's
// ride lines and totals line as the screen shows them at the end, and the
// ride report file it writes. One run a map scores all its participants.
#include <gtest/gtest.h>

#include "common/kamenicky.h"
#include "common/tests/test_support.h"
#include "testing/scoring_model/stream_screen.h"
#include "testing/scoring_model/test_cases.h"

namespace rally::model {
namespace {

constexpr std::string_view kStartPrompt = "Číslo startovní stanice: ";
constexpr std::string_view kF10 = "\x1b[21~";

std::string ReportName(std::size_t participant) {
  return "r" + std::to_string(participant) + ".txt";
}

// With /B- there is no bonus question and the bonus is 0.
std::string KeysOf(const MapCase& mapCase, bool askBonus) {
  std::string keys = "a\r";
  for (std::size_t n = 0; n < mapCase.Participants.size(); ++n) {
    const ParticipantScript& p = mapCase.Participants[n];
    keys += std::to_string(p.Start) + "\r";
    for (const Action& action : p.Actions) keys += action.Keys;
    if (p.Finished)
      keys += "v" + (askBonus ? std::to_string(p.Bonus) + "\r" : "") + ReportName(n + 1) + "\r";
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
  std::vector<std::string> RideLines;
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
    if (IsRideLine(screen, row)) shown.back().RideLines.push_back(text);
    if (text.starts_with(totalsStart)) shown.back().TotalsLines.push_back(text);
  }
  return shown;
}

TEST(KarotAgreesWithTheModel, OnTheScreenAndInTheRideReport) {
  bool askBonus = false;
  for (const MapCase& mapCase : AllCases()) {
    askBonus = !askBonus;
    SCOPED_TRACE(mapCase.Name + (askBonus ? "" : " /B-"));
    rally::testing::TempDir dir;
    dir.Write("map.map", rally::testing::MapFileBytes(mapCase.Map));
    std::vector<std::string> args = {"map.map"};
    if (!askBonus) args.push_back("/B-");
    const rally::testing::CommandResult run =
        rally::testing::RunProgram(KAROT_PATH, dir.Path(), KeysOf(mapCase, askBonus), {}, args);
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
    const std::vector<Shown> shown = ShownParticipants(StreamScreen(run.Out));
    // The last prompt is the one answered with 0.
    ASSERT_EQ(shown.size(), mapCase.Participants.size() + 1);
    for (std::size_t n = 0; n < mapCase.Participants.size(); ++n) {
      SCOPED_TRACE("participant " + std::to_string(n + 1));
      const ParticipantScript& p = mapCase.Participants[n];
      const RulesModel model = Replay(mapCase, p);
      const std::vector<std::string> rideLines = model.ScreenRideLines();
      ASSERT_EQ(shown[n].RideLines.size(), rideLines.size());
      for (std::size_t k = 0; k < rideLines.size(); ++k)
        EXPECT_EQ(shown[n].RideLines[k], Utf8Trimmed(rideLines[k])) << "ride " << k + 1;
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
