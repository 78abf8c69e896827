// Questions the scorer asks on its console.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/console/console.h"

namespace rally::scorer {

// Asks until a line begins with a, A, n or N; true for a yes.
bool AskYesNo(console::Console& screen, std::string_view question);

// Asks until a whole number from `lowest` to `highest` is typed.
std::int64_t AskWholeNumber(console::Console& screen, std::string_view prompt, std::int64_t lowest,
                            std::int64_t highest);

}  // namespace rally::scorer
