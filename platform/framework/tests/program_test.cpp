/*
 * Drives the program's event loop and nested modal runs with scripted input, then checks what the
 * views receive, which view is on top and what the screen shows. Tests build a platform and a
 * program on its event source and presenter, queue a script, and play it through GetEvent, Run or
 * ExecView. Callbacks given to Then run between two inputs, so they see the state in mid-run. A
 * run can end by a command or because the script is used up; ClosedCount tells the two apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/dialog.h"
#include "platform/framework/menus/status_line.h"
#include "platform/framework/program/program.h"
#include "platform/framework/testing/test_platform.h"
#include "platform/framework/tests/probe.h"

namespace rally::ui {
namespace {

using testing::TProbe;
using testing::TTestPlatform;
using Log = std::vector<std::string>;

constexpr std::uint16_t kbQ = 0x1071;

// Counts idle passes but still runs the base one, because the flush that the frame count below
// relies on happens there.
class TCountingProgram : public TProgram {
 public:
  using TProgram::TProgram;
  void Idle() override {
    ++Idles;
    TProgram::Idle();
  }
  int Idles = 0;
};

TEST(EventLoop, PutEventsComeFirstThenInputThenIdle) {
  TTestPlatform platform;
  TCountingProgram app(platform.Events, platform.Presenter);
  bool checked = false;
  platform.Events.Key(kbQ).Then([&] { checked = true; }).Key(kbEsc);
  // Posted after the script was queued, yet delivered before its first key, and in the order of
  // posting.
  app.PutEvent(TEvent::Command(200));
  app.PutEvent(TEvent::Command(201));

  TEvent e;
  app.GetEvent(e);
  EXPECT_EQ(e.Message.Command, 200);
  app.GetEvent(e);
  EXPECT_EQ(e.Message.Command, 201);
  app.GetEvent(e);
  EXPECT_EQ(e.KeyDown.KeyCode, kbQ);
  // Three events in a row were ready, so there was no idle pass and nothing has reached the
  // presenter yet.
  EXPECT_EQ(app.Idles, 0);
  EXPECT_EQ(platform.Presenter.Frames, 0);

  // The check waits for the idle pass, which flushes the screen.
  app.GetEvent(e);
  // This call delivers no event, only the idle pass. The callback stays queued until the next
  // call, which runs it and goes straight on to Esc.
  EXPECT_EQ(e.What, evNothing);
  EXPECT_EQ(app.Idles, 1);
  EXPECT_EQ(platform.Presenter.Frames, 1);
  EXPECT_FALSE(checked);
  app.GetEvent(e);
  EXPECT_TRUE(checked);
  EXPECT_EQ(e.KeyDown.KeyCode, kbEsc);
}

TEST(EventLoop, RunEndsOnQuitAndWhenTheInputEnds) {
  TTestPlatform platform;
  TProgram app(platform.Events, platform.Presenter);
  bool reached = false;
  // cmQuit ends the run before the callback gets its turn. It stays in the script and runs first
  // in the second Run.
  platform.Events.Command(cmQuit).Then([&] { reached = true; });
  app.Run();
  EXPECT_FALSE(reached);

  platform.Events.Key(kbQ);
  app.Run();  // ends on the closed script
  EXPECT_TRUE(reached);
  // One, not two: the first Run ended on cmQuit with the script still open.
  EXPECT_EQ(platform.Events.ClosedCount(), 1);
}

TEST(EventLoop, InputGoneForGoodEndsTheRunThoughAWindowRefusesToQuit) {
  struct TStubborn : TWindow {
    TStubborn() : TWindow(TRect(0, 0, 10, 5), "", wnNoNumber) {}
    // Refuses cmQuit alone, so the run outlasts the first end of input and stops at the second,
    // which gives the count of 2 below.
    bool Valid(std::uint16_t command) override { return command != cmQuit; }
  };
  TTestPlatform platform;
  TProgram app(platform.Events, platform.Presenter);
  app.DeskTop->Insert(std::make_unique<TStubborn>());
  app.Run();
  EXPECT_EQ(platform.Events.ClosedCount(), 2);
}

// Opens a box on command 300, the way the editor's dialogs ask questions.
class TOpener : public TDialog {
 public:
  TOpener(TView* box) : TDialog(TRect(10, 2, 50, 12), "Dialog"), Box(box) {}
  void HandleEvent(TEvent& event) override {
    TDialog::HandleEvent(event);
    if (event.What == evCommand && event.Message.Command == 300) {
      // Cleared before the nested run, since ExecView returns only when the box has ended. Box is
      // a plain pointer that its creator keeps alive and frees.
      ClearEvent(event);
      BoxResult = TProgram::Application->DeskTop->ExecView(Box);
    }
  }
  TView* Box;
  std::uint16_t BoxResult = 0;
};

TEST(ModalRuns, ABoxOverADialogOverTheDeskTopGivesEverythingBack) {
  TTestPlatform platform;
  TProgram app(platform.Events, platform.Presenter);
  Log log;
  // Stands for the menu bar: sees keys only while no view runs modally.
  app.Insert(std::make_unique<TProbe>(TRect(0, 0, 80, 1), "menu", log, ofPreProcess));
  auto box = std::make_unique<TDialog>(TRect(20, 5, 40, 10), "Box");
  TProbe* z = box->Insert(std::make_unique<TProbe>(TRect(1, 1, 5, 2), "z", log));
  TOpener dialog(box.get());
  TProbe* a = dialog.Insert(std::make_unique<TProbe>(TRect(1, 1, 5, 2), "a", log));
  TProbe* b = dialog.Insert(std::make_unique<TProbe>(TRect(1, 2, 5, 3), "b", log));
  // Makes b current instead of a, so that a focus given back to b can be told from one set afresh
  // on the first control.
  b->Select();

  platform.Events.Command(300)
      .Then([&] {
        EXPECT_EQ(app.TopView(), box.get());
        EXPECT_TRUE(box->GetState(sfModal | sfFocused | sfActive));
        EXPECT_TRUE(z->GetState(sfFocused));
        // b stays the current view of its dialog but loses the focus, because the dialog is no
        // longer on the focused path. The selected flag is what lets the focus find its way back.
        EXPECT_TRUE(b->GetState(sfSelected));
        EXPECT_FALSE(b->GetState(sfFocused));
        EXPECT_FALSE(dialog.GetState(sfActive));
        EXPECT_EQ(platform.Text(10, 3, 1), "┌");  // the dialog's frame, passive
        // Emptied so that the next check sees only what the key causes, without the broadcasts
        // from opening the box.
        log.clear();
      })
      .Key(kbQ)
      .Then([&] { EXPECT_EQ(log, (Log{"z:focused"})); })
      .Key(kbEsc)
      .Then([&] {
        // The first Esc ended the box alone: the inner ExecView has returned into TOpener, and the
        // outer run goes on.
        EXPECT_EQ(dialog.BoxResult, cmCancel);
        EXPECT_EQ(box->Owner, nullptr);
        EXPECT_EQ(app.TopView(), &dialog);
        EXPECT_TRUE(b->GetState(sfFocused));
        EXPECT_TRUE(dialog.GetState(sfActive));
        EXPECT_EQ(platform.Text(10, 3, 1), "╔");
        log.clear();
      })
      .Key(kbQ)
      .Then([&] { EXPECT_EQ(log, (Log{"b:focused"})); })
      .Key(kbEsc);
  EXPECT_EQ(app.DeskTop->ExecView(&dialog), cmCancel);
  EXPECT_EQ(dialog.Owner, nullptr);
  EXPECT_EQ(app.DeskTop->Current, nullptr);
  EXPECT_EQ(app.TopView(), &app);
  EXPECT_FALSE(a->GetState(sfFocused));

  log.clear();
  platform.Events.Key(kbQ);
  app.Run();
  // The same key was never logged by the menu probe during the modal runs. With none active, its
  // pre-process phase gets the key again.
  EXPECT_EQ(log, (Log{"menu:pre"}));
}

TEST(ModalRuns, InputEndingCancelsTheInnermostRunFirst) {
  TTestPlatform platform;
  TProgram app(platform.Events, platform.Presenter);
  TDialog box(TRect(20, 5, 40, 10), "Box");
  TOpener dialog(&box);
  // The script holds nothing but the command that opens the box. Its end is reported once to the
  // box and once to the dialog, so the count is 2.
  platform.Events.Command(300);
  EXPECT_EQ(app.DeskTop->ExecView(&dialog), cmCancel);
  EXPECT_EQ(dialog.BoxResult, cmCancel);
  EXPECT_EQ(platform.Events.ClosedCount(), 2);
}

TEST(ModalRuns, AnExceptionLeavingTheRunPutsTheDeskTopBack) {
  struct TFailing : TDialog {
    TFailing() : TDialog(TRect(10, 2, 50, 12), "D") {}
    void HandleEvent(TEvent& event) override {
      if (event.What == evCommand && event.Message.Command == 300) throw std::runtime_error("x");
      TDialog::HandleEvent(event);
    }
  };
  TTestPlatform platform;
  TProgram app(platform.Events, platform.Presenter);
  auto dialog = std::make_unique<TFailing>();
  platform.Events.Command(300);
  EXPECT_THROW(app.DeskTop->ExecView(dialog.get()), std::runtime_error);
  EXPECT_EQ(dialog->Owner, nullptr);
  EXPECT_FALSE(dialog->GetState(sfModal));
  EXPECT_EQ(app.TopView(), &app);
  EXPECT_EQ(app.DeskTop->Current, nullptr);
  // Freed before the redraw, so the desktop must hold no pointer to it by now. Screen cell (10,
  // 3), where its corner was, has to show the background again.
  dialog.reset();
  app.Redraw();
  EXPECT_EQ(platform.Text(10, 3, 3), "░░░");
}

// Records what reaches it before the dialog's own handling.
class TRecordingDialog : public TDialog {
 public:
  TRecordingDialog(Log& log) : TDialog(TRect(10, 2, 50, 12), "D"), Events(log) {}
  void HandleEvent(TEvent& event) override {
    // Logged before the base handling, which may clear the event.
    if (event.What == evKeyDown) Events.push_back("key" + std::to_string(event.KeyDown.KeyCode));
    if (event.What == evCommand) Events.push_back("cmd" + std::to_string(event.Message.Command));
    TDialog::HandleEvent(event);
  }
  Log& Events;
};

class TStatusProgram : public TProgram {
 public:
  using TProgram::TProgram;
  std::unique_ptr<TStatusLine> InitStatusLine(const TRect& extent) override {
    TRect r = extent;
    // Keeps only the bottom row: with 25 rows that is row 24, the one the test searches for the
    // text.
    r.A.Y = r.B.Y - 1;
    TStatusDefs defs;
    defs.emplace_back(
        999, 999,
        StdStatusKeys({TStatusItem("~F1~ Pomoc", kbF1, cmHelp), TStatusItem("", kbEsc, cmClose)}));
    return std::make_unique<TStatusLine>(r, std::move(defs));
  }
};

TEST(StatusLine, TranslatesKeysBeforeTheModalViewInItsRangeOnly) {
  struct Case {
    std::uint16_t HelpCtx;
    Log Expected;
    bool LineShown;
  };
  // In the first case the modal dialog answers cmClose by posting cmCancel, logged as cmd11. In
  // the second the help context lies outside 999 to 999, so the keys arrive untranslated and the
  // dialog itself makes cmCancel of Esc.
  const Case cases[] = {
      // Alt-X becomes cmQuit, which the dialog leaves alone; Esc becomes cmClose.
      {999, {"cmd1", "cmd4", "cmd11"}, true},
      {998, {"key" + std::to_string(kbAltX), "key" + std::to_string(kbEsc), "cmd11"}, false},
  };
  for (const Case& c : cases) {
    TTestPlatform platform;
    TStatusProgram app(platform.Events, platform.Presenter);
    Log log;
    TRecordingDialog dialog(log);
    dialog.HelpCtx = c.HelpCtx;
    bool shown = false;
    platform.Events.Key(kbAltX)
        .Then([&] { shown = platform.Row(24).find("Pomoc") != std::string::npos; })
        .Key(kbEsc);
    EXPECT_EQ(app.DeskTop->ExecView(&dialog), cmCancel);
    EXPECT_EQ(log, c.Expected) << c.HelpCtx;
    EXPECT_EQ(shown, c.LineShown) << c.HelpCtx;
    // Running out of script would also give cmCancel, so a count of 0 proves that Esc ended the
    // run.
    EXPECT_EQ(platform.Events.ClosedCount(), 0);
  }
}

}  // namespace
}  // namespace rally::ui
