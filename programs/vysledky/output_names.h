// Where the outputs of a run go.
#pragma once

#include <string>
#include <string_view>

namespace rally::vysledky {

// The name inside the output folder.
std::string InFolder(const std::string& folder, std::string_view name);

}  // namespace rally::vysledky
