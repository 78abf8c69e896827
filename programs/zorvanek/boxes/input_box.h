// The input box: one line of text with a label, "~O~.k." (default) and
// "~Z~pět". The text variable is shown first and gets the edited text back
// unless the box ends with cmCancel (Esc, "~Z~pět", the close box).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/framework/geometry.h"

namespace rally::editor {

inline constexpr std::uint16_t hcInputBox = 65028;

// Title, label and text in Kamenický; at most limit characters can be
// entered. A 60 x 8 box centred over the desktop. Returns the command that
// ended the box.
std::uint16_t InputBox(std::string_view title, std::string_view label, std::string& text,
                       std::uint8_t limit);
// The same in a box of the caller's bounds (desktop coordinates).
std::uint16_t InputBoxRect(const ui::TRect& bounds, std::string_view title, std::string_view label,
                           std::string& text, std::uint8_t limit);

}  // namespace rally::editor
