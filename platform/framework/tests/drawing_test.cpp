#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/dialog.h"
#include "platform/framework/program/program.h"
#include "platform/framework/testing/test_platform.h"
#include "platform/framework/tests/probe.h"

namespace rally::ui {
namespace {

using testing::TProbe;
using testing::TTestPlatform;

TEST(ScreenBuffer, TextShowsEveryByteThroughTheDisplayTable) {
  TScreenBuffer screen;
  screen.At(0, 3).Char = 0xB0;
  screen.At(1, 3).Char = 0x00;
  screen.At(2, 3).Char = 0x87;  // č
  screen.At(3, 3).Char = 0x0D;
  EXPECT_EQ(screen.Text(0, 3, 4), "░ č♪");
  EXPECT_EQ(screen.Text(78, 3, 5), "  ");  // cut at the right edge
}

TEST(DrawBuffer, HotLettersTakeTheSecondColourAndNoCells) {
  TDrawBuffer b;
  b.MoveChar(0, ' ', 0x70, 10);
  EXPECT_EQ(b.MoveCStr(1, "~A~no", 0x70, 0x74), 3);
  EXPECT_EQ(b[1].Char, 'A');
  EXPECT_EQ(b[1].Attr, 0x74);
  EXPECT_EQ(b[2].Char, 'n');
  EXPECT_EQ(b[2].Attr, 0x70);
  b.MoveStr(5, "xy", 0);  // attribute kept
  EXPECT_EQ(b[5].Attr, 0x70);
  b.MoveChar(TDrawBuffer::kMaxWidth - 1, 'z', 0x07, 5);  // no write past the end
  EXPECT_EQ(b[TDrawBuffer::kMaxWidth - 1].Char, 'z');
}

struct TOnScreen : ::testing::Test {
  TOnScreen() : App(Platform.Events, Platform.Presenter) {}

  TWindow* AddWindow(const TRect& bounds, int palette = wpBlueWindow) {
    auto w = std::make_unique<TWindow>(bounds, "W", wnNoNumber);
    w->Palette = palette;
    return App.DeskTop->Insert(std::move(w));
  }
  TProbe* AddProbe(TGroup* owner, const TRect& bounds, const std::string& name) {
    return owner->Insert(std::make_unique<TProbe>(bounds, name, Events));
  }

  TTestPlatform Platform;
  TProgram App;
  std::vector<std::string> Events;
};

using PaletteChain = TOnScreen;

TEST_F(PaletteChain, ColoursAreLookedUpThroughEveryOwner) {
  TWindow* blue = AddWindow(TRect(0, 0, 20, 5));
  TWindow* cyan = AddWindow(TRect(20, 0, 40, 5), wpCyanWindow);
  auto* gray = App.DeskTop->Insert(std::make_unique<TDialog>(TRect(40, 0, 60, 5), "D"));
  struct Case {
    const TView* View;
    std::uint8_t Colour;
    std::uint8_t Attr;
  };
  const TProbe* inGray = AddProbe(gray, TRect(1, 1, 4, 2), "g");
  const Case cases[] = {
      {App.DeskTop->Background, 1, 0x17},  // no palette: the application's entry
      {blue, wcFrameActive, 0x1F},
      {cyan, wcText, 0x30},
      {gray, wcButtonNormal, 0x20},
      {inGray, wcText, 0x70},  // a view without palette uses its owner's
      {inGray, wcInputNormal, 0x1F},
      {inGray, kWindowPaletteSize + 1, kErrorAttr},  // beyond the window's palette
      {inGray, 0, kErrorAttr},
  };
  for (const Case& c : cases) EXPECT_EQ(c.View->GetColor(c.Colour), c.Attr) << int(c.Colour);
}

using Clipping = TOnScreen;

TEST_F(Clipping, WritesStayInsideTheViewItsOwnersAndBehindViewsInFront) {
  TWindow* back = AddWindow(TRect(0, 0, 20, 6));
  // Wider than its window: cut at the window's edge.
  TProbe* wide = AddProbe(back, TRect(15, 2, 30, 3), "x");
  AddWindow(TRect(10, 0, 30, 4));  // covers wide's columns 10..29 up to desktop row 3
  App.Redraw();
  // Desktop row 2 is screen row 3.
  EXPECT_EQ(Platform.Text(15, 3, 10), std::string("          "));  // the front window's inside
  back->Select();
  App.Redraw();
  EXPECT_EQ(Platform.Text(15, 3, 5), "xxxxx");
  EXPECT_EQ(Platform.Text(20, 3, 10), "         │");  // past its window: the other window
  // A direct write beyond the extent changes nothing.
  wide->WriteStr(-2, 0, "abc", 1);
  App.Flush();
  EXPECT_EQ(Platform.Text(13, 3, 3), "  c");
}

TEST_F(Clipping, AShadowDimsWhatLiesBehindIt) {
  TWindow* w = AddWindow(TRect(2, 2, 12, 6));
  ASSERT_TRUE(w->GetState(sfShadow));
  App.Redraw();
  // Two columns right of the window, one row below, the background dimmed.
  for (TPoint p : {TPoint{12, 4}, TPoint{13, 7}, TPoint{4, 7}}) {
    EXPECT_EQ(Platform.Cell(p.X, p.Y).Attr, kShadowAttr) << p.X << "," << p.Y;
    EXPECT_EQ(Platform.Cell(p.X, p.Y).Char, 0xB0);
  }
  for (TPoint p : {TPoint{12, 3}, TPoint{14, 4}, TPoint{3, 7}, TPoint{14, 8}}) {
    EXPECT_EQ(Platform.Cell(p.X, p.Y).Attr, 0x17) << p.X << "," << p.Y;
  }
  w->Hide();
  EXPECT_EQ(App.ScreenContent().At(12, 4).Attr, 0x17);  // what was behind is back
}

}  // namespace
}  // namespace rally::ui
