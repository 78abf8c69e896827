// The terminal's size in cells.
#pragma once

#include <optional>

namespace rally::term {

struct TerminalSize {
  int Columns = 0;
  int Rows = 0;
};

// Nothing when `fd` is not a terminal or it does not tell.
std::optional<TerminalSize> QueryTerminalSize(int fd);

}  // namespace rally::term
