/*
 * Checks message boxes on screen and by their result: title and button columns for several
 * options, the keys and clicks that end a box, text wrapping, formatting and the choice of owner.
 * Input is queued before the call, as the box runs modally. The case tables write the options as
 * raw numbers, so a change to a flag's value shows up here.
 */
#include "programs/zorvanek/boxes/message_box.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/kamenicky.h"
#include "platform/framework/controls/hot_key.h"
#include "platform/framework/palette.h"
#include "programs/zorvanek/boxes/tests/box_test_app.h"

namespace rally::editor::testing {
namespace {

using namespace rally::ui;

// A 40 x 9 box on the 80 x 23 desktop stands at desktop column 20, row 7.
constexpr int kBoxX = 20;
constexpr int kBoxY = kDeskTopRow + 7;
// Buttons start at the box height 9 less 3.
constexpr int kButtonRow = kBoxY + 6;

struct ButtonAt {
  int Column;  // in the box
  std::string Title;
};

struct LayoutCase {
  std::uint16_t Options;
  std::string Title;
  std::vector<ButtonAt> Buttons;
};

class MessageBoxLayoutTest : public BoxTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(MessageBoxLayoutTest, TitleFrameAndButtonColumns) {
  const LayoutCase& c = GetParam();
  Events.Then([&] {
    EXPECT_EQ(Text(kBoxX, kBoxY, 1), "╔");
    EXPECT_EQ(Text(kBoxX + 39, kBoxY + 8, 1), "╝");
    EXPECT_NE(Row(kBoxY).find(" " + c.Title + " "), std::string::npos) << Row(kBoxY);
    for (std::size_t i = 0; i < c.Buttons.size(); ++i) {
      const int x = kBoxX + c.Buttons[i].Column;
      // The first button is selected when the box opens, so it alone has the focused colour.
      const std::uint8_t face = DialogAttr(i == 0 ? wcButtonFocused : wcButtonNormal);
      // A button is 10 columns wide: the face takes nine, x to x + 8, and the tenth is left to the
      // shadow, which also fills the row below from x + 1.
      std::string title = Text(x, kButtonRow, 9);
      title.erase(0, title.find_first_not_of(' '));
      title.erase(title.find_last_not_of(' ') + 1);
      EXPECT_EQ(title, c.Buttons[i].Title);
      EXPECT_EQ(Attr(x, kButtonRow), face) << c.Buttons[i].Title;
      EXPECT_EQ(Attr(x + 8, kButtonRow), face) << c.Buttons[i].Title;
      EXPECT_NE(Attr(x - 1, kButtonRow), face) << c.Buttons[i].Title;
      EXPECT_EQ(Text(x + 1, kButtonRow + 1, 9), "▀▀▀▀▀▀▀▀▀");
    }
    // No status keys while a box is in front.
    EXPECT_EQ(Row(kScreenHeight - 1), std::string(kScreenWidth, ' '));
  });
  Events.Key(kbEsc);
  // Esc gives cmCancel even for options without a cancel button, such as 0x0301.
  EXPECT_EQ(MessageBox("Text"_kam, c.Options), cmCancel);
}

// Options split into button flags and kind: 0x0B03 is 0x0100 + 0x0200 + 0x0800 with kind 3. The
// columns follow from the 40-column box: one button starts at (40 - 10) / 2 = 15, two at (40 - 22)
// / 2 = 9 and 21, three at (40 - 34) / 2 = 3, 15 and 27.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxLayoutTest,
    ::testing::Values(LayoutCase{0x0402, "Informace", {{15, "O.k."}}},
                      LayoutCase{0x0301, "Chyba", {{9, "Ano"}, {21, "Ne"}}},
                      LayoutCase{0x0C02, "Informace", {{9, "O.k."}, {21, "Zpět"}}},
                      LayoutCase{0x0B00, "Varování", {{3, "Ano"}, {15, "Ne"}, {27, "Zpět"}}},
                      LayoutCase{0x0B03, "Dotaz", {{3, "Ano"}, {15, "Ne"}, {27, "Zpět"}}}));

struct ResultCase {
  std::string Name;
  std::uint16_t Options;
  std::function<void(ui::testing::TScriptedEvents&)> Keys;
  std::uint16_t Expected;
};

class MessageBoxResultTest : public BoxTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(MessageBoxResultTest, EndsWithTheCommandOfTheButton) {
  const ResultCase& c = GetParam();
  c.Keys(Events);
  EXPECT_EQ(MessageBox("Otázka"_kam, c.Options), c.Expected);
  // Ended by the keys, not by the script running out.
  EXPECT_EQ(Events.ClosedCount(), 0);
}

using Ev = ui::testing::TScriptedEvents;

// Without an input line the plain hot letters press the buttons, in lower or upper case, as z and
// A show. Arrows wrap: from Ano in a two-button box, Right twice returns to Ano and Left reaches
// Ne. The close box is clicked at column 3 of the top row; column 23 lies in the second button,
// which starts at 21.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxResultTest,
    ::testing::Values(
        ResultCase{"OkEnter", 0x0401, [](Ev& e) { e.Key(kbEnter); }, cmOK},
        ResultCase{"OkEsc", 0x0401, [](Ev& e) { e.Key(kbEsc); }, cmCancel},
        ResultCase{"OkPlainLetter", 0x0401, [](Ev& e) { e.Type("o"); }, cmOK},
        ResultCase{"YesNoEsc", 0x0301, [](Ev& e) { e.Key(kbEsc); }, cmCancel},
        ResultCase{"YesNoEnter", 0x0301, [](Ev& e) { e.Key(kbEnter); }, cmYes},
        ResultCase{"YesNoRight", 0x0301, [](Ev& e) { e.Key(kbRight).Key(kbEnter); }, cmNo},
        ResultCase{"YesNoRightWraps", 0x0301,
                   [](Ev& e) { e.Key(kbRight).Key(kbRight).Key(kbEnter); }, cmYes},
        ResultCase{"YesNoLeftToLast", 0x0301, [](Ev& e) { e.Key(kbLeft).Key(kbSpace); }, cmNo},
        ResultCase{"YesNoAltN", 0x0301, [](Ev& e) { e.Alt('n'); }, cmNo},
        ResultCase{"ThreeDownDown", 0x0B03, [](Ev& e) { e.Key(kbDown).Key(kbDown).Key(kbSpace); },
                   cmCancel},
        ResultCase{"ThreeUpWraps", 0x0B03, [](Ev& e) { e.Key(kbUp).Key(kbEnter); }, cmCancel},
        ResultCase{"ThreeTab", 0x0B00, [](Ev& e) { e.Key(kbTab).Key(kbEnter); }, cmNo},
        ResultCase{"ThreeLetterZ", 0x0B00, [](Ev& e) { e.Type("z"); }, cmCancel},
        ResultCase{"ThreeLetterA", 0x0B00, [](Ev& e) { e.Type("A"); }, cmYes},
        ResultCase{"CloseBox", 0x0301, [](Ev& e) { e.Click(kBoxX + 3, kBoxY); }, cmCancel},
        ResultCase{"ButtonClick", 0x0301, [](Ev& e) { e.Click(kBoxX + 23, kButtonRow); }, cmNo}),
    [](const ::testing::TestParamInfo<ResultCase>& info) { return info.param.Name; });

using MessageBoxTest = BoxTest;

// The text area: columns 3 to 37, rows 2 to 5 of the box.
constexpr int kTextX = kBoxX + 3;
constexpr int kTextY = kBoxY + 2;

TEST_F(MessageBoxTest, CentresMarkedLinesAndWrapsLongOnes) {
  Events.Then([&] {
    // Two characters in 35 columns leave 33, and the odd one goes to the right: 16 before, 17
    // after.
    EXPECT_EQ(Text(kTextX, kTextY, 35), std::string(16, ' ') + "Ab" + std::string(17, ' '));
    EXPECT_EQ(Text(kTextX, kTextY + 1, 35), std::string(15, ' ') + "Cdef" + std::string(16, ' '));
    // Up to sedm the words take 33 columns; a space and osm would make 37, so osm goes to the next
    // line.
    EXPECT_EQ(Text(kTextX, kTextY + 2, 35), "Jedna dva tři čtyři pět šest sedm  ");
    EXPECT_EQ(Text(kTextX, kTextY + 3, 35), "osm devět" + std::string(26, ' '));
  });
  Events.Key(kbEnter);
  // The literal is split because a hex escape takes in every hex digit that follows it, and A, b,
  // C, d, e and f are hex digits. The _kam suffix applies to the joined string.
  MessageBox(
      "\x03"
      "Ab\r\x03"
      "Cdef\rJedna dva tři čtyři pět šest sedm osm devět"_kam,
      mfOKButton);
}

TEST_F(MessageBoxTest, FormatsTheTextWithItsParameters) {
  // Strings among the parameters are given in Kamenický, like the text itself.
  const FormatParams params{"mapa.dat"_kam, 3};
  Events.Then([&] { EXPECT_EQ(Text(kTextX, kTextY, 25), "Soubor mapa.dat: chyba 3."); });
  Events.Key(kbEnter);
  MessageBox("Soubor %s: chyba %d."_kam, &params, mfError | mfOKButton);
}

// The desktop's origin is one screen row below the application's: the same rectangle starts on row
// 1 in the desktop and, with mfInsertInApp, on row 0 over the menu bar.
TEST_F(MessageBoxTest, RectangleInTheDesktopOrInTheApplication) {
  Events.Then([&] {
    EXPECT_EQ(Text(0, kDeskTopRow, 1), "╔");
    EXPECT_EQ(Text(39, kDeskTopRow + 8, 1), "╝");
  });
  Events.Key(kbEnter);
  MessageBoxRect(TRect(0, 0, 40, 9), "A"_kam, nullptr, mfOKButton);
  // Queued after the first box has ended, so this check meets the second one.
  Events.Then([&] { EXPECT_EQ(Text(0, 0, 1), "╔"); });
  Events.Key(kbEnter);
  MessageBoxRect(TRect(0, 0, 40, 9), "A"_kam, nullptr, mfOKButton | mfInsertInApp);
}

}  // namespace
}  // namespace rally::editor::testing
