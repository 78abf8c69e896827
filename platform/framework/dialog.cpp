/*
 * Puts a dialog's keys and closing commands on top of TWindow, which sees each event first; an
 * event it has cleared matches no branch here.
 */
#include "platform/framework/dialog.h"

namespace rally::ui {

TDialog::TDialog(const TRect& bounds, std::string_view title) : TWindow(bounds, title, wnNoNumber) {
  Palette = wpGrayWindow;
  Flags = wfMove | wfClose;
}

void TDialog::HandleEvent(TEvent& event) {
  TWindow::HandleEvent(event);
  if (event.What == evKeyDown) {
    if (event.KeyDown.KeyCode == kbEsc) {
      PutEvent(TEvent::Command(cmCancel));
      ClearEvent(event);
    } else if (event.KeyDown.KeyCode == kbEnter) {
      PutEvent(TEvent::Broadcast(cmDefault));
      ClearEvent(event);
    }
  } else if (event.What == evCommand && GetState(sfModal)) {
    switch (event.Message.Command) {
      case cmOK:
      case cmCancel:
      case cmYes:
      case cmNo:
        EndModal(event.Message.Command);
        ClearEvent(event);
        break;
      default:
        break;
    }
  }
}

bool TDialog::Valid(std::uint16_t command) {
  // Cancel is accepted without asking the window, so a view that refuses its content cannot keep
  // the dialog open.
  return command == cmCancel || TWindow::Valid(command);
}

}  // namespace rally::ui
