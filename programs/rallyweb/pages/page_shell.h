// Every page's frame: Czech, UTF-8, the style sheet and the script from this
// server only (the Content-Security-Policy allows nothing else).
#pragma once

#include <string>

namespace rally::web {

// `title` is text; `body` is HTML already escaped.
std::string PageShell(const std::string& title, const std::string& body);

}  // namespace rally::web
