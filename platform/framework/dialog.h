// TDialog: a grey window that can be moved and closed. After the window's
// own handling: Esc becomes cmCancel and Enter the broadcast cmDefault (both
// put with PutEvent, so they arrive as the next event); cmOK, cmCancel,
// cmYes and cmNo end a modal dialog with that command.
#pragma once

#include <string_view>

#include "platform/framework/window.h"

namespace rally::ui {

class TDialog : public TWindow {
 public:
  TDialog(const TRect& bounds, std::string_view title);

  void HandleEvent(TEvent& event) override;
  bool Valid(std::uint16_t command) override;
};

}  // namespace rally::ui
