/*
 * Drives the menu bar through a whole application: each test queues keys, mouse events and checks
 * on a test platform, runs the application and compares the commands it recorded. Checks queued
 * with Then look at the screen between two events, so their place in the chain matters. Colours
 * are compared as final attributes, which also exercises the palette chain from the menu to the
 * application.
 */
#include "platform/framework/menus/menu_bar.h"

#include <gtest/gtest.h>

#include "platform/framework/desktop.h"
#include "platform/framework/dialog.h"
#include "platform/framework/menus/tests/editor_like_app.h"
#include "platform/framework/testing/test_platform.h"

namespace rally::ui {
namespace {

using testing::cmEditMap;
using testing::cmOtherFile;
using testing::TEditorLikeApp;
using testing::TTestPlatform;

constexpr std::uint16_t kAltN = 0x3100;

// The dropped box: columns 1..26, rows 1..4.
const char* const kBoxRows[] = {
    "┌────────────────────────┐",
    "│ Editace mapy        F7 │",
    "│ Jiný datový soubor  F9 │",
    "└────────────────────────┘",
};

// The application holds on to parts of the platform, so platform is declared first: it is
// constructed before app and destroyed after it.
class MenuBarTest : public ::testing::Test {
 protected:
  // Queue the events before calling this; the commands are read after the application's loop has
  // returned.
  std::vector<std::uint16_t> Run() {
    app.Run();
    return app.Commands;
  }

  TTestPlatform platform;
  TEditorLikeApp app{platform.Events, platform.Presenter};
};

TEST_F(MenuBarTest, ShortcutsBecomeTheirCommands) {
  platform.Events.Key(kbF9).Key(kbF7);
  EXPECT_EQ(Run(), (std::vector<std::uint16_t>{cmOtherFile, cmEditMap}));
}

// The first Esc closes the box but keeps the bar entry highlighted; the second leaves the bar.
// Neither may produce a command.
TEST_F(MenuBarTest, AltHotLetterDropsTheFramedBoxWithKeyTextsRightAligned) {
  platform.Events
      .Then([&] {
        EXPECT_EQ(platform.Text(0, 0, 11), "  Nabídka  ");
        EXPECT_EQ(platform.Cell(2, 0).Attr, 0x74) << "red hot letter";
        EXPECT_EQ(platform.Cell(3, 0).Attr, 0x70);
      })
      .Key(kAltN)
      .Then([&] {
        for (int i = 0; i < 4; ++i) EXPECT_EQ(platform.Text(1, 1 + i, 26), kBoxRows[i]) << i;
        EXPECT_EQ(platform.Cell(3, 0).Attr, 0x20) << "the entry is highlighted";
        EXPECT_EQ(platform.Cell(5, 2).Attr, 0x20) << "the first item is selected";
        EXPECT_EQ(platform.Cell(5, 3).Attr, 0x70);
        EXPECT_EQ(platform.Cell(3, 3).Attr, 0x74) << "hot letter J";
        // The box covers columns 1..26 and rows 1..4, so column 27 and row 5 are the first cells
        // outside it.
        EXPECT_EQ(platform.Cell(27, 3).Attr, kShadowAttr) << "shadow right of the box";
        EXPECT_EQ(platform.Cell(5, 5).Attr, kShadowAttr) << "shadow below the box";
      })
      .Key(kbEsc)
      .Then([&] {
        EXPECT_EQ(platform.Text(1, 2, 5), "░░░░░") << "the box is gone";
        EXPECT_EQ(platform.Cell(3, 0).Attr, 0x20) << "still in the bar";
      })
      .Key(kbEsc)
      .Then([&] { EXPECT_EQ(platform.Cell(3, 0).Attr, 0x70); });
  EXPECT_TRUE(Run().empty());
}

// After F10 the first Down only drops the box with its first item selected, so two Downs reach the
// second item. Alt-N has already dropped the box, so there two Downs go to the second item and
// wrap back to the first.
TEST_F(MenuBarTest, KeyboardNavigationChoosesAnItem) {
  struct Case {
    std::vector<std::uint16_t> Keys;
    std::vector<std::uint16_t> Expected;
  };
  const Case cases[] = {
      {{kbF10, kbDown, kbDown, kbEnter}, {cmOtherFile}},
      {{kbF10, kbEnter, kbEnter}, {cmEditMap}},
      {{kAltN, kbUp, kbEnter}, {cmOtherFile}},          // Up wraps to the last item
      {{kAltN, kbDown, kbDown, kbEnter}, {cmEditMap}},  // Down wraps to the first
      {{kAltN, 'j'}, {cmOtherFile}},                    // hot letter in the box
      {{kbF10, 'n', 'E'}, {cmEditMap}},                 // hot letters in the bar, then the box
      {{kAltN, kbRight, kbEnter}, {cmEditMap}},         // one entry: Right stays on it
      {{kbF10, kbF10, kbF7}, {cmEditMap}},              // F10 again leaves the menu
      {{kbF10, kbF9}, {cmOtherFile}},                   // a shortcut inside the menu
      {{kAltN, kbEsc, kbEsc, kbEnter}, {}},
  };
  // Each case gets its own platform and application, hiding the fixture's, so that no commands or
  // menu state carry over.
  for (const Case& c : cases) {
    TTestPlatform platform;
    TEditorLikeApp app{platform.Events, platform.Presenter};
    for (std::uint16_t key : c.Keys) platform.Events.Key(key);
    app.Run();
    EXPECT_EQ(app.Commands, c.Expected) << ::testing::PrintToString(c.Keys);
  }
}

// Covers both ways to choose: a click on the entry leaves the box open for a second click on row
// 3, the second item; a press on the entry dragged to row 2 and released there chooses the first.
TEST_F(MenuBarTest, MouseDropsTheBoxAndChoosesOnRelease) {
  platform.Events.Click(4, 0)
      .Then([&] { EXPECT_EQ(platform.Text(1, 1, 26), kBoxRows[0]); })
      .Click(6, 3)
      .Then([&] { EXPECT_EQ(platform.Text(1, 2, 5), "░░░░░"); })
      .MouseDown(4, 0)
      .MouseMove(6, 2)
      .MouseUp(6, 2)
      .Click(4, 0)
      .Click(60, 10);  // outside: closes without a command
  EXPECT_EQ(Run(), (std::vector<std::uint16_t>{cmOtherFile, cmEditMap}));
}

// The dialog is started from within the event queue, so the keys queued after it are read while it
// is modal. Each of them would otherwise choose an item or open the menu.
TEST_F(MenuBarTest, SilentWhileADialogRunsModally) {
  TDialog dialog(TRect(0, 0, 30, 8), "D");
  platform.Events.Then([&] { app.DeskTop->ExecView(&dialog); }).Key(kbF7).Key(kAltN).Key(kbF10);
  EXPECT_TRUE(Run().empty());
}

}  // namespace
}  // namespace rally::ui
