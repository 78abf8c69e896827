/*
 * Looks a help topic up by number and runs it modally in a cyan window, or reports the failure
 * through MessageBox. The dialogs feed it: an F1 that no control has used leads from HandleEvent
 * through ShowHelp to ShowHelpTopic with the dialog's HelpCtx. MessageBox itself builds a
 * TArrowDialog, so F1 in an error box comes back here and boxes can nest.
 */
#include "programs/zorvanek/boxes/help_window.h"

#include <algorithm>

#include "common/kamenicky.h"
#include "platform/framework/frame.h"
#include "platform/framework/program/program.h"
#include "programs/zorvanek/boxes/message_box.h"
#include "programs/zorvanek/help_file_location.h"
#include "programs/zorvanek/help_topic_file.h"

namespace rally::editor {

using namespace rally::ui;

std::vector<std::string> (*HelpFileSource)() = HelpFileCandidates;

void ShowHelpTopic(std::uint16_t helpCtx) {
  TProgram* app = TProgram::Application;
  if (app == nullptr || app->DeskTop == nullptr) return;
  const HelpLookup lookup = LookUpHelpTopic(HelpFileSource(), helpCtx);
  switch (lookup.Status) {
    case HelpLookupStatus::FileMissing:
      MessageBox("Nemohu otevrit soubor ZORVANEK.HLP"_kam, mfError | mfOKButton);
      return;
    case HelpLookupStatus::NotFound:
      MessageBox(std::string("Nápověda pro tuto situaci\r(kód "_kam) + std::to_string(helpCtx) +
                     ") nebyla nalezena",
                 mfError | mfOKButton);
      return;
    case HelpLookupStatus::Found:
      break;
  }
  const HelpTopic& topic = lookup.Topic;
  auto window = std::make_unique<THelpWindow>(static_cast<std::uint8_t>(topic.Width),
                                              static_cast<std::uint8_t>(topic.Height));
  for (const std::string& line : topic.Lines) window->AddLine(line);
  // The window is owned here and must outlive the modal run, which its HandleEvent ends through
  // EndModal.
  app->DeskTop->ExecView(window.get());
}

// Laid out for a 23-row desktop: height 3 gives rows 18 to 22, five with the frame. From height 22
// on the top is negative and the title row falls above the desktop.
THelpWindow::THelpWindow(std::uint8_t width, std::uint8_t height)
    : TWindow(TRect(0, 21 - height, width + 4, 23), "Nápověda"_kam, wnNoNumber) {
  HelpCtx = hcHelpWindow;
  Palette = wpCyanWindow;
  Flags = wfMove | wfClose;
  LineTotal = static_cast<std::uint8_t>(std::min<int>(height, kMaxLines));
}

void THelpWindow::AddLine(std::string_view text) {
  // Keeps the index inside Lines, as LineTotal is capped at kMaxLines; further lines are dropped.
  // An empty line leaves a null pointer but still counts, so the following ones keep their rows.
  if (Count >= LineTotal) return;
  if (!text.empty()) Lines[Count] = std::make_unique<std::string>(text);
  ++Count;
}

void THelpWindow::Draw() {
  TWindow::Draw();
  for (int i = 0; i < LineTotal; ++i)
    if (Lines[static_cast<std::size_t>(i)])
      WriteStr(2, i + 1, *Lines[static_cast<std::size_t>(i)], wcText);
}

void THelpWindow::HandleEvent(TEvent& event) {
  // Esc as well: without a mouse the close box is out of reach, and the
  // status line offers no key while the window is open.
  const bool close = (event.What == evCommand && event.Message.Command == cmClose) ||
                     (event.What == evKeyDown && event.KeyDown.KeyCode == kbEsc);
  if (close) {
    ClearEvent(event);
    EndModal(cmOK);
  }
  // Taken before the base handler runs, since a drag can begin or end inside it.
  const bool dragging = Frame->GetState(sfDragging);
  TWindow::HandleEvent(event);
  // The frame repaints its inside, our lines with it, when a drag starts or
  // ends.
  if (Frame->GetState(sfDragging) != dragging) DrawView();
}

void THelpDialog::HandleEvent(TEvent& event) {
  TDialog::HandleEvent(event);
  if (event.What == evKeyDown && event.KeyDown.KeyCode == kbF1) {
    ClearEvent(event);
    ShowHelp();
  }
}

// The dialog's own context, not that of its focused control.
void THelpDialog::ShowHelp() {
  ShowHelpTopic(HelpCtx);
}

void TArrowDialog::HandleEvent(TEvent& event) {
  // The base goes first, so a focused input line can use Left and Right for its cursor; a key it
  // clears no longer counts as evKeyDown below.
  THelpDialog::HandleEvent(event);
  if (event.What != evKeyDown) return;
  switch (event.KeyDown.KeyCode) {
    case kbDown:
    case kbRight:
      ClearEvent(event);
      SelectNext(true);
      break;
    case kbUp:
    case kbLeft:
      ClearEvent(event);
      SelectNext(false);
      break;
    default:
      break;
  }
}

}  // namespace rally::editor
