#include "platform/framework/menus/status_line.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/controls/input_line.h"
#include "platform/framework/desktop.h"
#include "platform/framework/menus/tests/editor_like_app.h"
#include "platform/framework/testing/probe_dialog.h"
#include "platform/framework/testing/test_platform.h"

namespace rally::ui {
namespace {

using testing::TEditorLikeApp;
using testing::TProbeDialog;
using testing::TTestPlatform;

std::string Padded(std::string text) {
  // Rows read back as UTF-8; pad by characters, not bytes.
  int chars = 0;
  for (unsigned char c : text) chars += (c & 0xC0) != 0x80;
  return text + std::string(static_cast<std::size_t>(80 - chars), ' ');
}

// A check right at the start or end of a nested modal run would see the
// frame of before it: an event that nobody uses brings an idle pass first.
const TEvent kSettle = TEvent::MouseAt(evMouseMove, {79, 12}, 0);

TEST(StatusLine, ShowsTheDefinitionOfTheFrontViewsHelpContext) {
  TTestPlatform platform;
  TEditorLikeApp app{platform.Events, platform.Presenter};
  TProbeDialog dialog(TRect(0, 0, 30, 8), "D");
  dialog.Insert(std::make_unique<TInputLine>(TRect(2, 2, 10, 3), 5));
  platform.Events
      .Then([&] {
        EXPECT_EQ(platform.Row(24), Padded(" F10 Menu  Alt-X Konec "));
        EXPECT_EQ(platform.Cell(1, 24).Attr, 0x74) << "red key text";
        EXPECT_EQ(platform.Cell(5, 24).Attr, 0x70) << "light grey";
        dialog.HelpCtx = testing::hcDialog;
        app.DeskTop->ExecView(&dialog);
      })
      .Push(kSettle)
      .Then([&] { EXPECT_EQ(platform.Row(24), Padded(" Esc Zavři okno ")); })
      .Key(kbEsc)
      .Push(kSettle)
      .Then([&] {
        EXPECT_EQ(platform.Row(24), Padded(" F10 Menu  Alt-X Konec ")) << "back on the desktop";
        dialog.HelpCtx = 65024;
        app.DeskTop->ExecView(&dialog);
      })
      .Push(kSettle)
      .Then([&] { EXPECT_EQ(platform.Row(24), Padded("")) << "no range holds 65024"; })
      .Key(kbEsc);
  app.Run();
  // In 999 Esc reached the dialog as cmClose (which ends it as cmCancel);
  // in 65024 as the key itself.
  EXPECT_EQ(dialog.Log, (std::vector<std::string>{"cmd:4", "cmd:11", "key:011B", "cmd:11"}));
}

TEST(StatusLine, TranslatesHiddenKeysAndItemClicksOutsideNothing) {
  struct Case {
    std::uint16_t HelpCtx;
    std::uint16_t Key;
    std::string Expected;
  };
  const Case cases[] = {
      {testing::hcDialog, kbF5, "cmd:5"},    {testing::hcDialog, kbShiftF6, "cmd:8"},
      {testing::hcDialog, kbAltF3, "cmd:4"}, {testing::hcDialog, kbAltX, "cmd:1"},
      {testing::hcDialog, kbF10, "cmd:3"},   {testing::hcDialog, kbF7, "key:4100"},
      {65028, kbAltX, "key:2D00"},           {65028, kbF10, "key:4400"},
  };
  for (const Case& c : cases) {
    TTestPlatform platform;
    TEditorLikeApp app{platform.Events, platform.Presenter};
    TProbeDialog dialog(TRect(0, 0, 30, 8), "D");
    dialog.HelpCtx = c.HelpCtx;
    platform.Events.Key(c.Key);
    app.DeskTop->ExecView(&dialog);
    ASSERT_FALSE(dialog.Log.empty());
    EXPECT_EQ(dialog.Log.front(), c.Expected) << c.HelpCtx << " " << std::hex << c.Key;
  }

  // A press on "Esc Zavři okno" (columns 0..15) is that item's key.
  TTestPlatform platform;
  TEditorLikeApp app{platform.Events, platform.Presenter};
  TProbeDialog dialog(TRect(0, 0, 30, 8), "D");
  dialog.HelpCtx = testing::hcDialog;
  platform.Events.Click(40, 24).Click(3, 24);
  app.DeskTop->ExecView(&dialog);
  EXPECT_EQ(dialog.Log, (std::vector<std::string>{"cmd:4", "cmd:11"}));
}

}  // namespace
}  // namespace rally::ui
