/*
 * Checks windows and dialogs by the cells they paint and by how they answer scripted mouse and key
 * input. The fixture holds one platform and one program; tests put a window at desktop (10, 2),
 * which is screen (10, 3) because the desktop starts one row down. Paint checks read the screen
 * after a redraw or flush, while the others queue a script and play it with Run or ExecView.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/dialog.h"
#include "platform/framework/frame.h"
#include "platform/framework/program/program.h"
#include "platform/framework/testing/test_platform.h"
#include "platform/framework/tests/probe.h"

namespace rally::ui {
namespace {

using testing::TProbe;
using testing::TTestPlatform;
using Log = std::vector<std::string>;

// Takes a string, not a char, because a frame character such as ═ is three bytes long in UTF-8. A
// count of 0 or less gives an empty string.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

struct TWindows : ::testing::Test {
  TWindows() : App(Platform.Events, Platform.Presenter) {}

  // 30 x 6 at desktop (10, 2): screen columns 10..39, rows 3..8.
  TDialog* AddDialog() {
    // The desktop owns the dialog; the returned pointer is good only until the dialog is closed.
    return App.DeskTop->Insert(std::make_unique<TDialog>(TRect(10, 2, 40, 8), "Titulek"));
  }

  // Must stay above App: members are built in the order of declaration, and App's constructor is
  // handed two parts of this one.
  TTestPlatform Platform;
  TProgram App;
  Log Events;
};

TEST_F(TWindows, FrameIsDoubleWithCloseBoxWhileActiveSingleOtherwise) {
  TDialog* dialog = AddDialog();
  App.Redraw();
  // 5 + 5 + 9 + 10 + 1 = 30 columns. The title starts at column 10 here and in the passive frame,
  // so the close box does not shift it.
  EXPECT_EQ(Platform.Text(10, 3, 30),
            "╔═[■]" + Repeat("═", 5) + " Titulek " + Repeat("═", 10) + "╗");
  EXPECT_EQ(Platform.Text(10, 4, 30), "║" + Repeat(" ", 28) + "║");
  EXPECT_EQ(Platform.Text(10, 8, 30), "╚" + Repeat("═", 28) + "╝");
  EXPECT_EQ(Platform.Cell(10, 3).Attr, 0x7F);
  EXPECT_EQ(Platform.Cell(13, 3).Attr, 0x7A);  // ■

  App.DeskTop->Insert(std::make_unique<TWindow>(TRect(50, 10, 60, 15), "", wnNoNumber));
  // Flush without Redraw: the passive frame must come from the change of state itself, not from a
  // full repaint. The new window lies clear of the dialog and its shadow.
  App.Flush();
  EXPECT_FALSE(dialog->GetState(sfActive));
  EXPECT_EQ(Platform.Text(10, 3, 30), "┌" + Repeat("─", 9) + " Titulek " + Repeat("─", 10) + "┐");
  EXPECT_EQ(Platform.Cell(10, 3).Attr, 0x70);
}

TEST_F(TWindows, WhatAWindowDrawsOverItsInsideSurvivesFocusAndDragging) {
  struct TMarked : TWindow {
    TMarked() : TWindow(TRect(10, 2, 40, 8), "M", wnNoNumber) {}
    void Draw() override {
      // The base paints the inside first, so the mark has to come after it. Window cell (2, 1) is
      // screen cell (12, 4).
      TWindow::Draw();
      WriteStr(2, 1, "mark", wcText);
    }
  };
  auto* marked = App.DeskTop->Insert(std::make_unique<TMarked>());
  App.DeskTop->Insert(std::make_unique<TWindow>(TRect(50, 10, 60, 15), "", wnNoNumber));
  EXPECT_FALSE(marked->GetState(sfActive));
  EXPECT_EQ(App.ScreenContent().Text(12, 4, 4), "mark");
  marked->Select();
  EXPECT_EQ(App.ScreenContent().Text(12, 4, 4), "mark");
  Platform.Events.MouseDown(20, 3)
      .Then([&] { EXPECT_EQ(Platform.Text(12, 4, 4), "mark"); })
      .MouseUp(20, 3);
  App.Run();
  EXPECT_EQ(Platform.Text(12, 4, 4), "mark");
}

TEST_F(TWindows, DraggingTheTopLineMovesTheWindowWithinTheDeskTop) {
  TDialog* dialog = AddDialog();
  Platform.Events.Drag(20, 3, 25, 6)
      .Then([&] {
        // The mouse moved by (5, 3), which takes the origin from (10, 2) to (15, 5).
        EXPECT_EQ(dialog->Origin, (TPoint{15, 5}));
        EXPECT_EQ(Platform.Text(15, 6, 1), "╔");
        EXPECT_EQ(Platform.Text(10, 3, 5), "░░░░░");
      })
      .Drag(25, 6, 79, 24)
      .Then([&] {
        // The mouse moved by (54, 18), which would give (69, 23). The desktop is 80 by 23, so a 30
        // by 6 window stops at (80 - 30, 23 - 6) = (50, 17).
        EXPECT_EQ(dialog->Origin, (TPoint{50, 17}));
      })
      .Drag(70, 19, 70, 10);  // not on the top line: stays
  App.Run();
  EXPECT_EQ(dialog->Origin, (TPoint{50, 17}));
}

TEST_F(TWindows, TheCloseBoxClosesAWindowAndCancelsAModalDialog) {
  struct TWatched : TWindow {
    TWatched(bool& gone) : TWindow(TRect(10, 2, 40, 8), "W", wnNoNumber), Gone(gone) {}
    // Set by the destructor, so the tests see that the window was really deleted and not merely
    // taken off the desktop.
    ~TWatched() override { Gone = true; }
    bool& Gone;
  };
  bool gone = false;
  App.DeskTop->Insert(std::make_unique<TWatched>(gone));
  Platform.Events.Click(13, 3);
  App.Run();
  EXPECT_TRUE(gone);
  EXPECT_EQ(App.DeskTop->SubViews().size(), 1u);  // the background
  EXPECT_EQ(Platform.Text(10, 3, 5), "░░░░░");

  // cmClose from one of its controls closes it too; one meant for another window does not.
  gone = false;
  auto* window = App.DeskTop->Insert(std::make_unique<TWatched>(gone));
  TProbe* control = window->Insert(std::make_unique<TProbe>(TRect(1, 1, 5, 2), "p", Events));
  // The desktop is neither the window nor one of its controls, so the window ignores this command.
  Platform.Events.Push(TEvent::Command(cmClose, App.DeskTop))
      .Then([&] { EXPECT_FALSE(gone); })
      .Push(TEvent::Command(cmClose, control));
  App.Run();
  EXPECT_TRUE(gone);

  TDialog dialog(TRect(10, 2, 40, 8), "D");
  Platform.Events.Click(13, 3);
  EXPECT_EQ(App.DeskTop->ExecView(&dialog), cmCancel);
  EXPECT_EQ(Platform.Events.ClosedCount(), 2);  // ended by the box, not by the script's end
}

TEST_F(TWindows, DialogKeysAndCommands) {
  struct Case {
    std::uint16_t Command;  // 0: Esc
    std::uint16_t Result;
  };
  for (const Case& c : {Case{cmOK, cmOK}, Case{cmYes, cmYes}, Case{cmNo, cmNo},
                        Case{cmCancel, cmCancel}, Case{0, cmCancel}}) {
    TDialog dialog(TRect(10, 2, 40, 8), "D");
    if (c.Command == 0) {
      Platform.Events.Key(kbEsc);
    } else {
      Platform.Events.Command(200).Command(c.Command);  // others do not end it
    }
    // Compared before and after, because a run cut short by the end of the script would also
    // return cmCancel and hide a failure.
    const int closed = Platform.Events.ClosedCount();
    EXPECT_EQ(App.DeskTop->ExecView(&dialog), c.Result);
    EXPECT_EQ(Platform.Events.ClosedCount(), closed);
  }
}

TEST_F(TWindows, EnterBroadcastsDefaultAndTabMovesTheFocus) {
  TDialog dialog(TRect(10, 2, 40, 8), "D");
  TProbe* a = dialog.Insert(std::make_unique<TProbe>(TRect(1, 1, 5, 2), "a", Events));
  TProbe* b = dialog.Insert(std::make_unique<TProbe>(TRect(1, 2, 5, 3), "b", Events));
  Platform.Events.Key(kbEnter)
      .Then([&] {
        // Both probes must have logged the broadcast, not only the focused one. The entry is
        // searched for, as the log may hold others.
        EXPECT_NE(std::find(Events.begin(), Events.end(), "a:bc14"), Events.end());
        EXPECT_NE(std::find(Events.begin(), Events.end(), "b:bc14"), Events.end());
      })
      .Key(kbTab)
      .Then([&] { EXPECT_TRUE(b->GetState(sfFocused)); })
      .Key(kbShiftTab)
      .Then([&] { EXPECT_TRUE(a->GetState(sfFocused)); })
      .Command(cmOK);
  EXPECT_EQ(App.DeskTop->ExecView(&dialog), cmOK);
}

}  // namespace
}  // namespace rally::ui
