/*
 * Feeds the modal loops with events and shows a frame whenever input runs dry. GetEvent drains the
 * PutEvent queue, then asks the event source, and with neither goes through Idle to Flush, so what
 * views draw during a burst of input appears in one frame afterwards. The status line changes an
 * event in place before the caller sees it. ClosedInARow links GetEvent to Valid: it decides when
 * a refusal to quit no longer counts.
 */
#include "platform/framework/program/program.h"

#include "platform/framework/menus/menu_bar.h"
#include "platform/framework/menus/status_line.h"

namespace rally::ui {

TProgram* TProgram::Application = nullptr;

TProgram::TProgram(TEventSource& events, TPresenter& presenter)
    : TGroup(TRect(0, 0, kScreenWidth, kScreenHeight)), Events(events), Presenter(presenter) {
  Application = this;
  // The root is always focused and on the screen.
  State |= sfSelected | sfFocused | sfActive | sfExposed;
  // The right and bottom edges are exclusive: with bottom 24 the last desktop row is 23, which
  // leaves row 24 free.
  DeskTop = Insert(std::make_unique<TDeskTop>(TRect(0, 1, kScreenWidth, kScreenHeight - 1)));
  SetCurrent(DeskTop, normalSelect);
}

TProgram::~TProgram() {
  // A program built later may have taken the pointer over; it must keep it.
  if (Application == this) Application = nullptr;
}

std::unique_ptr<TStatusLine> TProgram::InitStatusLine(const TRect&) {
  return nullptr;
}

std::unique_ptr<TMenuBar> TProgram::InitMenuBar(const TRect&) {
  return nullptr;
}

void TProgram::InitScreenViews() {
  if (ScreenViewsBuilt) return;
  // Set before the builders run, so that a call back into this method from an override returns at
  // once and builds nothing twice.
  ScreenViewsBuilt = true;
  if (auto statusLine = InitStatusLine(GetExtent())) StatusLine = Insert(std::move(statusLine));
  if (auto menuBar = InitMenuBar(GetExtent())) MenuBar = Insert(std::move(menuBar));
}

void TProgram::GetEvent(TEvent& event) {
  InitScreenViews();
  // Queued events skip the status line, so a key put here arrives as a key and is not turned into
  // a command.
  if (!Pending.empty()) {
    event = Pending.front();
    Pending.pop_front();
    IdleBefore = false;
    return;
  }
  event = TEvent{};
  // IdleBefore lets the source block only after an idle pass. The first empty call polls and shows
  // the frame, and the next one may wait.
  switch (Events.NextEvent(event, IdleBefore)) {
    case TInput::Event:
      IdleBefore = false;
      ClosedInARow = 0;
      if (StatusLineTakes(event)) StatusLine->HandleEvent(event);
      return;
    case TInput::Closed: {
      // With a dialog open, the first report cancels it and the second, now at the top, quits with
      // a count of 2, which Valid grants without asking the views.
      ++ClosedInARow;
      event = TEvent{};
      TView* top = TopView();
      top->EndModal(top == this ? cmQuit : cmCancel);
      break;
    }
    case TInput::None:
      event = TEvent{};
      break;
  }
  Idle();
  IdleBefore = true;
}

void TProgram::PutEvent(const TEvent& event) {
  Pending.push_back(event);
}

void TProgram::Idle() {
  if (StatusLine != nullptr) StatusLine->Update();
  Flush();
}

void TProgram::Run() {
  // A count left from an earlier run would let the first cmQuit pass unasked.
  ClosedInARow = 0;
  InitScreenViews();
  Redraw();
  Execute();
}

void TProgram::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  if (event.What == evCommand && event.Message.Command == cmQuit) {
    EndModal(cmQuit);
    ClearEvent(event);
  }
}

bool TProgram::Valid(std::uint16_t command) {
  // Input is gone for good: a second refusal would only spin.
  if (command == cmQuit && ClosedInARow > 1) return true;
  return TGroup::Valid(command);
}

TPalette TProgram::GetPalette() const {
  return ApplicationPalette();
}

void TProgram::Redraw() {
  DrawView();
  Flush();
}

void TProgram::Flush() {
  UpdateCursor();
  Presenter.Present(ScreenModel);
}

void TProgram::UpdateCursor() {
  // Starts out hidden, so a failed test below leaves no cursor on the screen.
  TScreenCursor cursor;
  const TView* v = FocusedView();
  if (v != this && v->GetState(sfCursorVis | sfFocused) && v->GetExtent().Contains(v->Cursor)) {
    const TPoint where = v->MakeGlobal(v->Cursor);
    if (v->CellVisibility(where) == 1) cursor = {true, v->GetState(sfCursorIns), where};
  }
  ScreenModel.Cursor = cursor;
}

bool TProgram::StatusLineTakes(const TEvent& event) {
  if (StatusLine == nullptr || !StatusLine->GetState(sfVisible)) return false;
  return event.What == evKeyDown ||
         (event.What == evMouseDown && StatusLine->MouseInView(event.Mouse.Where));
}

}  // namespace rally::ui
