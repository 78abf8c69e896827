/*
 * Drives TInputLine through scripted input. A test queues keys, mouse actions and Then callbacks
 * on platform.Events, and Run plays them by executing the dialog modally. The callbacks check
 * drawn cells, the cursor and the line's own fields between two inputs, so their place in the
 * chain matters. The last test needs no screen and hands single events straight to a line.
 */
#include "platform/framework/controls/input_line.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/framework/desktop.h"
#include "platform/framework/dialog.h"
#include "platform/framework/terminal/application.h"
#include "platform/framework/testing/test_platform.h"

namespace rally::ui {
namespace {

using testing::TTestPlatform;

constexpr std::uint16_t kAltX = 0x2D00;

// Two input lines in a dialog at the desktop's top-left (screen row 1):
// `first` at screen (3, 2), 7 columns (5 for text), `second` below it.
class InputLineTest : public ::testing::Test {
 protected:
  // Insert takes over the view and returns a plain pointer, so first and second are valid while
  // dialog lives.
  InputLineTest() {
    dialog = std::make_unique<TDialog>(TRect(0, 0, 40, 10), "Test");
    first = dialog->Insert(std::make_unique<TInputLine>(TRect(3, 1, 10, 2), 20));
    second = dialog->Insert(std::make_unique<TInputLine>(TRect(3, 3, 20, 4), 20));
  }
  void Run() { app.DeskTop->ExecView(dialog.get()); }
  std::string Shown() const { return platform.Text(3, 2, 7); }

  // The declaration order matters: app is initialised from platform's parts, and dialog, declared
  // after both, is destroyed before them.
  TTestPlatform platform;
  TApplication app{platform.Events, platform.Presenter};
  std::unique_ptr<TDialog> dialog;
  TInputLine* first = nullptr;
  TInputLine* second = nullptr;
};

TEST_F(InputLineTest, GainingTheFocusSelectsAllSoTypingReplaces) {
  second->SetData("old");
  platform.Events.Type("ab")
      .Then([&] {
        // The leading blank is the column kept for the left scroll mark, so text starts at screen
        // column 4.
        EXPECT_EQ(Shown(), " ab    ");
        EXPECT_EQ(platform.Cell(4, 2).Attr, 0x1F) << "white on blue";
      })
      .Key(kbTab)
      .Then([&] {
        EXPECT_EQ(second->SelStart, 0);
        EXPECT_EQ(second->SelEnd, 3);
        EXPECT_EQ(second->CurPos, 3);
        EXPECT_EQ(platform.Cell(4, 4).Attr, 0x2F) << "the selection is highlighted";
        EXPECT_EQ(first->SelEnd, first->SelStart) << "the line that lost the focus keeps none";
      })
      .Type("x")
      .Then([&] { EXPECT_EQ(second->Data, "x"); })
      .Then([&] { second->SetData("from the program"); })
      .Then([&] {
        // The new text has 16 characters: all are selected and the cursor stands behind the last.
        EXPECT_EQ(second->SelEnd, 16);
        EXPECT_EQ(second->CurPos, 16);
      });
  Run();
}

TEST_F(InputLineTest, ScrollMarksShowTextBeyondEitherEdge) {
  first->SetData("abcdefghij");
  // The cursor is at 10, so the 5 text columns show characters 5 to 9. The left mark tells of
  // hidden text and the right one stays blank.
  platform.Events.Then([&] { EXPECT_EQ(Shown(), "◄fghij "); })
      .Key(kbHome)
      .Then([&] {
        EXPECT_EQ(Shown(), " abcde►");
        EXPECT_EQ(platform.Cell(9, 2).Attr, 0x1A);
      })
      .Key(kbRight, kbShift)
      .Key(kbRight, kbShift)
      .Then([&] {
        EXPECT_EQ(first->SelStart, 0);
        EXPECT_EQ(first->SelEnd, 2);
        // Column 4 holds the selected a, column 6 the c just after the selection.
        EXPECT_EQ(platform.Cell(4, 2).Attr, 0x2F);
        EXPECT_EQ(platform.Cell(6, 2).Attr, 0x1F);
      })
      .Key(kbDel)
      .Then([&] { EXPECT_EQ(Shown(), " cdefg►"); })
      .Key(kbEnd)
      .Key(kbBack)
      .Key(kbBack)
      .Key(kbBack)
      .Then([&] { EXPECT_EQ(Shown(), " cdefg ") << "the text slides back as it shrinks"; });
  Run();
}

TEST_F(InputLineTest, OverwriteModeShowsABlockCursor) {
  first->SetData("abc");
  // Home also drops the selection that SetData made; otherwise X would replace the whole text
  // instead of the a.
  platform.Events.Key(kbHome)
      .Then([&] {
        EXPECT_TRUE(platform.Cursor().Visible);
        EXPECT_FALSE(platform.Cursor().Block);
        EXPECT_EQ(platform.Cursor().Where, (TPoint{4, 2}));
      })
      .Key(kbIns)
      .Type("X")
      .Then([&] {
        EXPECT_EQ(first->Data, "Xbc");
        EXPECT_TRUE(platform.Cursor().Block);
        EXPECT_EQ(platform.Cursor().Where, (TPoint{5, 2}));
      })
      .Key(kbIns)
      .Type("Y")
      .Then([&] {
        EXPECT_EQ(first->Data, "XYbc");
        EXPECT_FALSE(platform.Cursor().Block);
      });
  Run();
}

TEST_F(InputLineTest, ClickPlacesTheCursorAndDragSelects) {
  second->SetData("abcdefgh");
  platform.Events
      .Click(6, 4)  // text column 2 of the second line
      .Then([&] {
        EXPECT_TRUE(second->GetState(sfFocused));
        EXPECT_EQ(second->CurPos, 2);
        EXPECT_EQ(second->SelStart, second->SelEnd);
      })
      .Drag(5, 4, 8, 4)
      .Then([&] {
        // Text column 0 is screen column 4, so dragging from 5 to 8 selects from 1 up to 4, which
        // is bcd; Z then replaces it.
        EXPECT_EQ(second->SelStart, 1);
        EXPECT_EQ(second->SelEnd, 4);
        EXPECT_EQ(second->CurPos, 4);
      })
      .Type("Z")
      .Then([&] { EXPECT_EQ(second->Data, "aZefgh"); })
      .MouseDown(6, 4, mbLeftButton, true)
      .MouseUp(6, 4)
      .Then([&] {
        EXPECT_EQ(second->SelStart, 0) << "a double click selects everything";
        EXPECT_EQ(second->SelEnd, 6);
      });
  Run();
}

// The field consumes the keys it uses and leaves the rest to the dialog.
TEST(InputLineKeys, ConsumesOnlyTheKeysItUses) {
  struct Case {
    std::uint16_t Key;
    bool Consumed;
  };
  const Case cases[] = {
      {'a', true},     {kbBack, true}, {kbDel, true},       {kbLeft, true},   {kbRight, true},
      {kbHome, true},  {kbEnd, true},  {kbIns, true},       {kbCtrlY, true},  {kbUp, false},
      {kbDown, false}, {kbTab, false}, {kbShiftTab, false}, {kbEnter, false}, {kbEsc, false},
      {kAltX, false},  {kbF7, false},  {kbPgDn, false},
  };
  for (const Case& c : cases) {
    // A new line for each key keeps the effect of one key, such as Ins, out of the next case.
    TInputLine line(TRect(0, 0, 10, 1), 8);
    // No dialog is there to select the line, so the state is set by hand.
    line.SetState(sfSelected, true);
    TEvent event = TEvent::Key(c.Key);
    line.HandleEvent(event);
    EXPECT_EQ(event.What == evNothing, c.Consumed) << std::hex << c.Key;
  }
}

}  // namespace
}  // namespace rally::ui
