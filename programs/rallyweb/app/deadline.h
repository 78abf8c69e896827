// The rally's deadline: written YYYY-MM-DDTHH:MM in the server's local
// time, or with an offset (Z, +01:00, -0530); kept as seconds since the epoch.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rally::web {

std::optional<std::int64_t> ParseDeadline(std::string_view text);

// "3. 1. 2027 18:00", in the server's local time.
std::string DeadlineText(std::int64_t deadline);

}  // namespace rally::web
