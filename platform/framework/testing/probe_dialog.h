// A dialog that logs the keys and commands reaching it, for tests that need
// to see when (and whether) a control's command arrives.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/framework/dialog.h"

namespace rally::ui::testing {

class TProbeDialog : public TDialog {
 public:
  using TDialog::TDialog;

  // "key:XXXX" and "cmd:N", in the order the dialog received them; an
  // entry that arrived while an earlier event was still being handled
  // starts with ">".
  std::vector<std::string> Log;

  std::vector<std::uint16_t> Commands() const {
    std::vector<std::uint16_t> out;
    for (const std::string& entry : Log) {
      const auto at = entry.find("cmd:");
      if (at != std::string::npos) {
        out.push_back(static_cast<std::uint16_t>(std::stoi(entry.substr(at + 4))));
      }
    }
    return out;
  }

  void HandleEvent(TEvent& event) override {
    const std::string nested = Depth > 0 ? ">" : "";
    if (event.What == evKeyDown) {
      char text[16];
      std::snprintf(text, sizeof text, "key:%04X", event.KeyDown.KeyCode);
      Log.push_back(nested + text);
    } else if (event.What == evCommand) {
      Log.push_back(nested + "cmd:" + std::to_string(event.Message.Command));
    }
    ++Depth;
    TDialog::HandleEvent(event);
    --Depth;
  }

 private:
  int Depth = 0;
};

}  // namespace rally::ui::testing
