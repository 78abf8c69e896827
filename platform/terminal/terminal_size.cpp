/*
 * Reads the window size from the terminal driver and treats a width or height of zero as unknown.
 */
#include "platform/terminal/terminal_size.h"

#include <sys/ioctl.h>

namespace rally::term {

std::optional<TerminalSize> QueryTerminalSize(int fd) {
  winsize size{};
  if (::ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0)
    return std::nullopt;
  return TerminalSize{size.ws_col, size.ws_row};
}

}  // namespace rally::term
