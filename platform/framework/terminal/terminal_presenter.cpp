#include "platform/framework/terminal/terminal_presenter.h"

#include <string>

#include "common/unique_fd.h"
#include "platform/framework/terminal/size_notice.h"
#include "platform/terminal/raw_mode.h"
#include "platform/terminal/wakeup.h"

namespace rally::ui {

TTerminalPresenter::TTerminalPresenter(int fd) : Fd(fd) {}

void TTerminalPresenter::Present(const TScreenBuffer& screen) {
  // Back from a stop, the window may have another size too.
  const bool redraw = term::TakeRedrawRequest();
  const bool resized = term::TakeWindowSizeChanged();
  const bool whole = !SizeChecked || redraw || resized;
  if (whole) {
    Size = term::QueryTerminalSize(Fd);
    SizeChecked = true;
  }

  std::string out;
  if (Size && !ScreenFits(*Size)) {
    if (whole || !NoticeShown) out = SizeNoticeFrame(*Size);
    NoticeShown = true;
  } else {
    if (whole || NoticeShown) {
      // Cells beyond the screen model may still hold the notice or what the
      // terminal did to its lines on the resize.
      Renderer.Invalidate();
      out = "\x1b[0m\x1b[2J";
    }
    NoticeShown = false;
    out += Renderer.Render(screen);
  }
  // A terminal that went away ends the input too; nothing to do here.
  if (!out.empty()) WriteAll(Fd, out.data(), out.size());
}

}  // namespace rally::ui
