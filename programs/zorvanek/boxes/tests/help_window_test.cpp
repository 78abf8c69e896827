/*
 * Runs help windows and F1 through a headless application and compares screen cells. Keys, clicks
 * and checks are queued on Events first, because the calls that open a box return after its modal
 * run; the Then callbacks look at the screen while the box is still open. A ClosedCount of 0
 * afterwards shows that the queued input ended the loop, not a script that ran out. A test that
 * writes no help file takes the missing-file path.
 */
#include "programs/zorvanek/boxes/help_window.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/kamenicky.h"
#include "platform/framework/controls/button.h"
#include "platform/framework/controls/input_line.h"
#include "platform/framework/frame.h"
#include "platform/framework/palette.h"
#include "programs/zorvanek/boxes/input_box.h"
#include "programs/zorvanek/boxes/message_box.h"
#include "programs/zorvanek/boxes/tests/box_test_app.h"

namespace rally::editor::testing {
namespace {

using namespace rally::ui;

// Desktop rows 0 to 22 are screen rows 1 to 23.
constexpr int kLastDeskTopRow = kDeskTopRow + 22;
const std::string kBlankStatus(kScreenWidth, ' ');

// Topic 10: 14 columns, 3 rows; lines of W + 1, none and W + 4 characters.
// Topics 21, 22, 23: that many numbered rows.
constexpr const char* kHelpFile =
    "Nápověda editoru\n"
    "!00010\n"
    "14   03\n"
    "-- not shown --\n"
    "Řádek jedna dva\n"
    "\n"
    "0123456789ABCDEFGH\n"
    "!00010\n"
    "14   01\n"
    "\n"
    "second topic with the same number\n";

// Builds a topic whose number and height are the same, with rows numbered from 1: 21 gives "!21",
// a size line with width 14 and height 21, a line that is not shown, then 21 rows.
std::string NumberedTopic(int height) {
  const std::string rows = std::to_string(height);
  std::string topic = std::string("!").append(rows).append("\n14   ").append(rows).append("\n\n");
  for (int i = 1; i <= height; ++i) topic.append("Řádek ").append(std::to_string(i)).append("\n");
  return topic;
}

using HelpWindowTest = BoxTest;

TEST_F(HelpWindowTest, WindowAtTheBottomLeftWithTheTopicsLines) {
  WriteHelpFile(kHelpFile);
  // W + 4 = 18 columns, H + 2 = 5 rows, the bottom frame on the last row.
  const int top = kLastDeskTopRow - 4;
  Events.Then([&] {
    EXPECT_EQ(Text(0, top, 1), "╔");
    EXPECT_EQ(Text(17, top, 2), "╗░");
    EXPECT_NE(Text(0, top, 18).find("Nápověda"), std::string::npos) << Text(0, top, 18);
    // Fifteen characters, one more than the topic's width, end at column 16 and leave the frame
    // whole.
    EXPECT_EQ(Text(0, top + 1, 19), "║ Řádek jedna dva║░");
    EXPECT_EQ(Text(0, top + 2, 19), "║                ║░");
    // The 18 characters start at column 2, so 16 fit up to the window's edge at column 17: the
    // text overwrites the right frame and GH is cut.
    EXPECT_EQ(Text(0, top + 3, 19), "║ 0123456789ABCDEF░");
    EXPECT_EQ(Text(0, kLastDeskTopRow, 19), "╚════════════════╝░");
    EXPECT_EQ(Attr(2, top + 1), CyanAttr(wcText));
    EXPECT_EQ(Attr(0, top + 1), CyanAttr(wcFrameActive));
    EXPECT_EQ(Row(kScreenHeight - 1), kBlankStatus);
  });
  Events.Key(kbEsc);
  ShowHelpTopic(10);
  EXPECT_EQ(Events.ClosedCount(), 0);
  // Esc ended the help window's own loop; the desktop shows again.
  App.Redraw();
  EXPECT_EQ(Text(0, top + 1, 3), "░░░");
}

TEST_F(HelpWindowTest, MovedByItsFrameAndClosedByItsCloseBox) {
  WriteHelpFile(kHelpFile);
  const int top = kLastDeskTopRow - 4;
  // The drag moves the window 5 columns right and 3 rows up, so the first text row goes from top +
  // 1 to top - 2 and columns 0 to 4 show the desktop again.
  Events.Drag(10, top, 15, top - 3).Then([&] {
    EXPECT_EQ(Text(5, top - 2, 19), "║ Řádek jedna dva║░");
    EXPECT_EQ(Text(0, top - 2, 5), "░░░░░");
  });
  // The close box has moved along: 5 columns to the right, on the new title row top - 3.
  Events.Click(5 + TFrame::kCloseBoxX + 1, top - 3);
  ShowHelpTopic(10);
  EXPECT_EQ(Events.ClosedCount(), 0);
}

struct HeightCase {
  // Serves as the topic number too, as NumberedTopic uses one value for both.
  int Height;
  std::string FirstRow;  // seen on the desktop's first row
};

class HelpWindowHeightTest : public BoxTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(HelpWindowHeightTest, TallTopicsReachAboveTheDesktop) {
  const HeightCase& c = GetParam();
  WriteHelpFile(NumberedTopic(c.Height));
  Events.Then([&] {
    EXPECT_NE(Text(0, kDeskTopRow, 14).find(c.FirstRow), std::string::npos)
        << Text(0, kDeskTopRow, 14);
    EXPECT_EQ(Text(0, kLastDeskTopRow - 1, 12), "║ Řádek " + std::to_string(c.Height) + "  ");
    // The part above the desktop is clipped and must not spill onto the menu bar's row.
    EXPECT_EQ(Row(0).find("Nápověda"), std::string::npos);
  });
  Events.Key(kbEsc);
  ShowHelpTopic(static_cast<std::uint16_t>(c.Height));
}

// The window's top is 21 - height: at 21 the title is on the desktop's first row, at 22 (top -1)
// the first line is, at 23 (top -2) the second.
INSTANTIATE_TEST_SUITE_P(Boxes, HelpWindowHeightTest,
                         ::testing::Values(HeightCase{21, "Nápověda"},
                                           HeightCase{22, "║ Řádek 1   "},
                                           HeightCase{23, "║ Řádek 2   "}));

class HelpErrorTest : public BoxTest {
 protected:
  // The text of the error box in front: a 40 x 9 box, text from column 3, row 2.
  std::string BoxLine(int line) const { return Text(23, kDeskTopRow + 7 + 2 + line, 35); }
  // Pads to the 35 columns of the text area, which the text must not exceed. The length is counted
  // in Kamenický, one byte a character, since accented letters take two bytes in UTF-8.
  static std::string Padded(const std::string& text) {
    return text + std::string(35 - KamenickyLengthOf(text), ' ');
  }
  static int KamenickyLengthOf(const std::string& utf8) {
    return static_cast<int>(Utf8ToKamenicky(utf8).size());
  }
};

TEST_F(HelpErrorTest, TopicNotFoundOrNotShowable) {
  // 777 is nowhere; 10's first topic is used and 99's has an unreadable
  // size line (a one-digit width needs a leading blank or zero).
  WriteHelpFile(std::string(kHelpFile) + "!99\n5    01\n\ntext\n");
  for (const std::uint16_t topic : {777, 99}) {
    Events.Then([&, topic] {
      EXPECT_NE(Row(kDeskTopRow + 7).find(" Chyba "), std::string::npos);
      EXPECT_EQ(BoxLine(0), Padded("Nápověda pro tuto situaci"));
      EXPECT_EQ(BoxLine(1), Padded("(kód " + std::to_string(topic) + ") nebyla nalezena"));
    });
    Events.Key(kbEnter);
    ShowHelpTopic(topic);
    EXPECT_EQ(Events.ClosedCount(), 0);
  }
}

// Three boxes are open after the two F1 keys. Two Esc close the inner two, the second check sees
// the first box again, and Enter ends it.
TEST_F(HelpErrorTest, MissingFileAndF1InItsErrorBox) {
  // Each F1 in the error box looks up 65025 again, opening one more box.
  Events.Then([&] { EXPECT_EQ(BoxLine(0), Padded("Nemohu otevrit soubor ZORVANEK.HLP")); })
      .Key(kbF1)
      .Key(kbF1)
      .Key(kbEsc)
      .Key(kbEsc)
      .Then([&] { EXPECT_EQ(BoxLine(0), Padded("Nemohu otevrit soubor ZORVANEK.HLP")); })
      .Key(kbEnter);
  ShowHelpTopic(1);
  EXPECT_EQ(Events.ClosedCount(), 0);
}

// F1 in each kind of box shows the topic of the box's own help context.
TEST_F(HelpWindowTest, F1InABoxShowsItsTopic) {
  std::string file;
  // 65024 to 65027 are the four message kinds, 65028 is the input box.
  for (int topic = 65024; topic <= 65028; ++topic)
    file.append("!")
        .append(std::to_string(topic))
        .append("\n12   01\n\nTéma ")
        .append(std::to_string(topic))
        .append("\n");
  WriteHelpFile(file);
  const int row = kLastDeskTopRow - 1;
  for (std::uint16_t kind = 0; kind < 4; ++kind) {
    // F1 opens the help window over the box, Esc closes that window alone, and Enter then presses
    // O.k. in the box.
    Events.Key(kbF1)
        .Then([&, kind] { EXPECT_EQ(Text(2, row, 10), "Téma " + std::to_string(65024 + kind)); })
        .Key(kbEsc)
        .Key(kbEnter);
    EXPECT_EQ(MessageBox("?"_kam, kind | mfOKButton), cmOK);
  }
  std::string text = "abc";
  Events.Key(kbF1).Then([&] { EXPECT_EQ(Text(2, row, 10), "Téma 65028"); }).Key(kbEsc).Key(kbEnter);
  EXPECT_EQ(InputBox("T"_kam, "L"_kam, text, 10), cmOK);
  EXPECT_EQ(Events.ClosedCount(), 0);
}

TEST_F(HelpWindowTest, F1TakesTheDialogsContextNotTheFocusedControls) {
  WriteHelpFile("!65024\n12   01\n\nTéma dialogu\n!00005\n12   01\n\nTéma tlačítka\n");
  TArrowDialog dialog(TRect(10, 5, 50, 12), "D"_kam);
  dialog.HelpCtx = 65024;
  auto* ok =
      dialog.Insert(std::make_unique<TButton>(TRect(2, 4, 12, 6), "~O~.k."_kam, cmOK, bfNormal));
  // Both contexts have a topic in the file, so a lookup by the focused button's context would show
  // the other text instead of an error.
  ok->HelpCtx = 5;
  ok->Select();
  Events.Key(kbF1)
      .Then([&] { EXPECT_EQ(Text(2, kLastDeskTopRow - 1, 12), "Téma dialogu"); })
      .Key(kbEsc)
      .Key(kbEnter);
  EXPECT_EQ(App.DeskTop->ExecView(&dialog), cmOK);
}

// An input line that never lets the focus go: Tab stays, the arrows move on.
class TStubbornLine : public TInputLine {
 public:
  using TInputLine::TInputLine;
  // Refuses just the question asked when the focus is to leave; other commands are accepted, so
  // the dialog can still close with cmOK.
  bool Valid(std::uint16_t command) override { return command != cmReleasedFocus; }
};

TEST_F(HelpWindowTest, ArrowsSelectWithoutAskingToValidate) {
  TArrowDialog dialog(TRect(10, 5, 50, 12), "D"_kam);
  auto* line = dialog.Insert(std::make_unique<TStubbornLine>(TRect(2, 2, 20, 3), 10));
  auto* ok =
      dialog.Insert(std::make_unique<TButton>(TRect(2, 4, 12, 6), "~O~.k."_kam, cmOK, bfNormal));
  line->Select();
  // Tab asks the line and is refused. Down goes through SelectNext, which does not ask, and
  // reaches the button that Space then presses.
  Events.Key(kbTab)
      .Then([&] { EXPECT_EQ(dialog.Current, line); })
      .Key(kbDown)
      .Then([&] { EXPECT_EQ(dialog.Current, ok); })
      .Key(kbSpace);
  EXPECT_EQ(App.DeskTop->ExecView(&dialog), cmOK);
}

}  // namespace
}  // namespace rally::editor::testing
