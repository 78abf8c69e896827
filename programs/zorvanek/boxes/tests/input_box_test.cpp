/*
 * Drives InputBox with queued keys and checks its layout, the command it returns and what it
 * leaves in the caller's string. Input is queued before the call because InputBox returns after
 * the modal run. The layout tests find the extent of the input line by colour: its end cells share
 * one attribute and the cells just outside differ.
 */
#include "programs/zorvanek/boxes/input_box.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "common/kamenicky.h"
#include "platform/framework/palette.h"
#include "programs/zorvanek/boxes/tests/box_test_app.h"

namespace rally::editor::testing {
namespace {

using namespace rally::ui;

// A 60 x 8 box on the 80 x 23 desktop stands at desktop column 10, row 7.
constexpr int kBoxX = 10;
constexpr int kBoxY = kDeskTopRow + 7;

using InputBoxTest = BoxTest;

TEST_F(InputBoxTest, FileNamePromptLayout) {
  std::string name = "mapa.dat";
  Events.Then([&] {
    EXPECT_NE(Row(kBoxY).find(" Jméno datového souboru "), std::string::npos);
    // Label on columns 2 to 17, input line on 19 to 56, row 2.
    EXPECT_EQ(Text(kBoxX + 2, kBoxY + 2, 17), " Název souboru:  ");
    // Label length 15 puts the line at 19; limit 80 would take its right edge to 101, so it is cut
    // to 57, the width 60 less 3.
    const std::uint8_t input = Attr(kBoxX + 19, kBoxY + 2);
    EXPECT_NE(Attr(kBoxX + 18, kBoxY + 2), input);
    EXPECT_EQ(Attr(kBoxX + 56, kBoxY + 2), input);
    EXPECT_NE(Attr(kBoxX + 57, kBoxY + 2), input);
    // The text begins one column inside the line, on 20 rather than 19.
    EXPECT_EQ(Text(kBoxX + 20, kBoxY + 2, 8), "mapa.dat");
    // "~O~.k." (default) on 36 to 45, "~Z~pět" on 48 to 57, rows 4 and 5.
    EXPECT_EQ(Text(kBoxX + 36, kBoxY + 4, 10), "  O.k.   ▄");
    EXPECT_EQ(Text(kBoxX + 36, kBoxY + 5, 10), " ▀▀▀▀▀▀▀▀▀");
    // The input line has the focus, so O.k. shows the default colour, not the focused one.
    EXPECT_EQ(Attr(kBoxX + 36, kBoxY + 4), DialogAttr(wcButtonDefault));
    EXPECT_EQ(Text(kBoxX + 48, kBoxY + 4, 10), "  Zpět   ▄");
    EXPECT_EQ(Attr(kBoxX + 48, kBoxY + 4), DialogAttr(wcButtonNormal));
    EXPECT_EQ(Text(kBoxX + 58, kBoxY + 4, 2), " ║");
    // The box's help context is not 0, the one context the test's status line has keys for.
    EXPECT_EQ(Row(kScreenHeight - 1), std::string(kScreenWidth, ' '));
  });
  Events.Key(kbEsc);
  InputBox("Jméno datového souboru"_kam, "Název souboru: "_kam, name, 80);
}

TEST_F(InputBoxTest, ShortLimitGivesAShortLine) {
  std::string text;
  Events.Then([&] {
    // Label "Jméno" (5): the line runs from column 9, limit 5 + 2 columns.
    const std::uint8_t input = Attr(kBoxX + 9, kBoxY + 2);
    EXPECT_NE(Attr(kBoxX + 8, kBoxY + 2), input);
    EXPECT_EQ(Attr(kBoxX + 15, kBoxY + 2), input);
    EXPECT_NE(Attr(kBoxX + 16, kBoxY + 2), input);
  });
  Events.Key(kbEsc);
  // The tildes mark the hot key and take no column, so the label counts as 5.
  InputBox("T"_kam, "~J~méno"_kam, text, 5);
}

struct EditCase {
  std::string Name;
  std::function<void(ui::testing::TScriptedEvents&)> Keys;
  std::uint16_t Result;
  std::string Text;  // the variable afterwards
};

class InputBoxEditTest : public BoxTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(InputBoxEditTest, StoresTheTextUnlessCancelled) {
  const EditCase& c = GetParam();
  std::string text = "abc";
  c.Keys(Events);
  EXPECT_EQ(InputBox("T"_kam, "Jméno"_kam, text, 6), c.Result);
  // The cases are written in UTF-8, while the box works in Kamenický.
  EXPECT_EQ(text, Utf8ToKamenicky(c.Text));
  EXPECT_EQ(Events.ClosedCount(), 0);
}

using Ev = ui::testing::TScriptedEvents;

// The text starts selected, so typing replaces abc, while a cursor key first drops the selection:
// Left, Left, Right puts the cursor after b, hence abXc. A plain o or z is text while the line has
// the focus; Alt makes it a hot key. Enter on the focused Zpět cancels, although O.k. is the
// default.
INSTANTIATE_TEST_SUITE_P(
    Boxes, InputBoxEditTest,
    ::testing::Values(
        EditCase{"EnterKeepsText", [](Ev& e) { e.Key(kbEnter); }, cmOK, "abc"},
        EditCase{"TypingReplacesSelection", [](Ev& e) { e.Type("žluť").Key(kbEnter); }, cmOK,
                 "žluť"},
        EditCase{"AtMostLimit", [](Ev& e) { e.Type("1234567890").Key(kbEnter); }, cmOK, "123456"},
        EditCase{"EscAfterEditing", [](Ev& e) { e.Type("xyz").Key(kbEsc); }, cmCancel, "abc"},
        EditCase{"AltZAfterEditing", [](Ev& e) { e.Type("xyz").Alt('z'); }, cmCancel, "abc"},
        EditCase{"AltO", [](Ev& e) { e.Type("xyz").Alt('o'); }, cmOK, "xyz"},
        EditCase{"LettersGoIntoTheLine", [](Ev& e) { e.Type("oz").Key(kbEnter); }, cmOK, "oz"},
        EditCase{"LeftAndRightMoveTheCursor",
                 [](Ev& e) { e.Key(kbLeft).Key(kbLeft).Key(kbRight).Type("X").Key(kbEnter); }, cmOK,
                 "abXc"},
        EditCase{"DownGoesToOk", [](Ev& e) { e.Type("q").Key(kbDown).Key(kbSpace); }, cmOK, "q"},
        EditCase{"UpWrapsToCancel", [](Ev& e) { e.Type("q").Key(kbUp).Key(kbSpace); }, cmCancel,
                 "abc"},
        EditCase{"DownDownIsCancel",
                 [](Ev& e) { e.Type("q").Key(kbDown).Key(kbDown).Key(kbEnter); }, cmCancel, "abc"},
        EditCase{"TabToOk", [](Ev& e) { e.Type("q").Key(kbTab).Key(kbEnter); }, cmOK, "q"}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace rally::editor::testing
