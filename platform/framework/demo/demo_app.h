// A small application that shows the framework's look in a real terminal:
// a dialog with a label, an input line, buttons (one disabled) and a
// message box over it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/framework/terminal/application.h"

namespace rally::ui::demo {

inline constexpr std::uint16_t cmOpenDialog = 100;
inline constexpr std::uint16_t cmShowMessage = 101;

class TDemoApp : public TApplication {
 public:
  using TApplication::TApplication;

  std::unique_ptr<TStatusLine> InitStatusLine(const TRect& extent) override;
  std::unique_ptr<TMenuBar> InitMenuBar(const TRect& extent) override;
  void HandleEvent(TEvent& event) override;

  // The name typed the last time the dialog ended with "O.k.".
  std::string Name;
};

// Runs the demo dialog on the desktop; returns the command that ended it.
std::uint16_t RunDemoDialog(TProgram& app, std::string& name);

}  // namespace rally::ui::demo
