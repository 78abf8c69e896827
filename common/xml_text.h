// Text for SVG and HTML: UTF-8 that XML 1.0 accepts, with its markup escaped.
#pragma once

#include <string>
#include <string_view>

namespace rally {

// Kamenický bytes as the screen shows them (control bytes as their display
// glyphs), with & < > " ' escaped.
std::string XmlFromKamenicky(std::string_view kamenicky);

// UTF-8 text (a participant's name) escaped the same way; control
// characters become the glyphs a PC screen shows for them, and bytes that
// are not UTF-8, or characters XML forbids, become U+FFFD.
std::string XmlFromUtf8(std::string_view utf8);

}  // namespace rally
