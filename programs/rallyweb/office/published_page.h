// The published standings' page carries its style inside it, as vysledky
// writes it; its Content-Security-Policy allows that one style by its hash
// and nothing else of the kind.
#pragma once

#include <string>

namespace rally::web {

std::string PublishedPagePolicy(const std::string& page);

}  // namespace rally::web
