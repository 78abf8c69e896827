// Text set into HTML, escaped for its place: element content and quoted
// attribute values alike (& < > " ' all escaped).
#pragma once

#include <string>
#include <string_view>

namespace rally::web {

std::string Html(std::string_view text);

}  // namespace rally::web
