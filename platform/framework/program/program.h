// TProgram: the root of the view tree, 80 x 25: the desktop (rows 1..23),
// the status line (row 24) and the menu bar (row 0). It owns the screen
// model, takes events from an event source and shows frames through a
// presenter; views never touch the terminal.
//
// GetEvent, the heart of every modal loop:
// 1. an event put with PutEvent (they queue up, oldest first);
// 2. else the next key or mouse event of the event source;
// 3. else Idle() and the screen is flushed to the presenter; evNothing.
// Every key event, and every mouse press on the status line, passes the
// status line first (StatusLine->HandleEvent), which turns the keys of its
// definition for the frontmost view into commands, before any modal view
// sees them. When the event source is closed, the innermost modal view is
// ended with cmCancel, and at the top the application with cmQuit.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "platform/framework/desktop.h"
#include "platform/framework/event_source.h"
#include "platform/framework/group.h"
#include "platform/framework/presenter.h"
#include "platform/framework/screen_buffer.h"

namespace rally::ui {

// Defined in platform/framework/menus/: both derive from TView;
// TStatusLine has `void Update()` (re-reads the help context of TopView()
// and redraws when its definition changes).
class TStatusLine;
class TMenuBar;

class TProgram : public TGroup {
 public:
  TProgram(TEventSource& events, TPresenter& presenter);
  ~TProgram() override;

  // The status line and the menu bar, built from the application's extent
  // (the whole 80 x 25 screen: the status line takes row 24, the menu bar
  // row 0). The defaults build none. C++ cannot call a derived class's
  // override from the base constructor, so both are called on the first
  // GetEvent (before any event is read, whether by Run or by a modal view
  // run before Run), or by InitScreenViews.
  virtual std::unique_ptr<TStatusLine> InitStatusLine(const TRect& extent);
  virtual std::unique_ptr<TMenuBar> InitMenuBar(const TRect& extent);
  void InitScreenViews();

  void GetEvent(TEvent& event) override;
  void PutEvent(const TEvent& event) override;
  // Updates the status line; called when no input is waiting.
  virtual void Idle();
  // Runs the application until cmQuit.
  virtual void Run();
  // Ends the run on cmQuit.
  void HandleEvent(TEvent& event) override;
  // Once the event source has closed twice in a row, cmQuit is granted.
  bool Valid(std::uint16_t command) override;
  TPalette GetPalette() const override;
  // (TopView(), inherited: the view running modally now, or the
  // application itself when none.)
  TScreenBuffer* Screen() override { return &ScreenModel; }

  // Draws everything and shows it (also done whenever the loop goes idle).
  void Redraw();
  void Flush();

  const TScreenBuffer& ScreenContent() const { return ScreenModel; }

  TDeskTop* DeskTop = nullptr;
  TStatusLine* StatusLine = nullptr;
  TMenuBar* MenuBar = nullptr;

  // The application running now (set by the constructor, cleared by the
  // destructor): the way free functions (message boxes) reach the desktop.
  static TProgram* Application;

 private:
  void UpdateCursor();
  bool StatusLineTakes(const TEvent& event);

  TEventSource& Events;
  TPresenter& Presenter;
  TScreenBuffer ScreenModel;
  std::deque<TEvent> Pending;
  bool ScreenViewsBuilt = false;
  bool IdleBefore = false;  // the last GetEvent went idle: the next may wait
  int ClosedInARow = 0;     // reports of a closed event source since the last event
};

}  // namespace rally::ui
