// Text from files and command lines on its way to a terminal or a page.
#pragma once

#include <string>
#include <string_view>

namespace rally::routes {

// The UTF-8 text with every control character (C0, DEL, C1), every format
// character (U+202E and the other bidirectional controls, U+200B, U+FEFF ...),
// U+2028, U+2029 and every malformed byte replaced by U+FFFD, so that nothing
// in it acts on a terminal or turns the text around it.
std::string PrintableText(std::string_view utf8);

// The printable text in Czech quotes, „so“, for a message.
std::string QuotedText(std::string_view utf8);

}  // namespace rally::routes
