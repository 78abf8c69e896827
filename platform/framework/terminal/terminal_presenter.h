// Shows frames on the terminal, each with one write. After a change of the
// window size or a return from a stop the whole screen is drawn again; a
// window smaller than the screen model shows the size notice instead.
#pragma once

#include <optional>

#include "platform/framework/presenter.h"
#include "platform/framework/terminal/renderer.h"
#include "platform/terminal/terminal_size.h"

namespace rally::ui {

class TTerminalPresenter : public TPresenter {
 public:
  explicit TTerminalPresenter(int fd);

  void Present(const TScreenBuffer& screen) override;

  bool ShowingNotice() const { return NoticeShown; }

 private:
  int Fd;
  TRenderer Renderer;
  bool SizeChecked = false;
  std::optional<term::TerminalSize> Size;  // nothing when the terminal does not tell
  bool NoticeShown = false;
};

}  // namespace rally::ui
