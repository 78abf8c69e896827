// Text set into HTML, escaped for its place: element content and quoted
// attribute values alike (& < > " ' all escaped). Bytes that are not UTF-8
// and control characters but tab and line ends show as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace rally::web {

std::string Html(std::string_view text);

}  // namespace rally::web
