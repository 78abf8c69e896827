// What a terminal smaller than the screen model shows instead of it: a
// short notice, wrapped to the terminal's width and cut to its height.
#pragma once

#include <string>
#include <vector>

#include "platform/terminal/terminal_size.h"

namespace rally::ui {

// Whether the screen model fits a terminal of this size.
bool ScreenFits(const term::TerminalSize& size);

// The notice's lines (UTF-8), none wider than the terminal, no more than
// its rows.
std::vector<std::string> SizeNoticeLines(const term::TerminalSize& size);

// The bytes that clear the terminal and show the notice from its top-left
// corner, cursor hidden.
std::string SizeNoticeFrame(const term::TerminalSize& size);

}  // namespace rally::ui
