// Bytes from a text file made safe to quote in a message: valid UTF-8 with
// no control characters, so that nothing from the file acts on a terminal.
#pragma once

#include <string>
#include <string_view>

namespace rally {

// Characters of well-formed UTF-8 stay as they are; ESC shows as \e, and
// other control characters and every byte of a malformed sequence as \xHH.
std::string VisibleBytes(std::string_view bytes);

}  // namespace rally
