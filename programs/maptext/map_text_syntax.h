// Words of the text form shared by its writer and its reader.
#pragma once

#include <string_view>

#include "rally/map/station_record.h"

namespace rally::map_text {

// Extra items for bytes that the fields do not show.
inline constexpr std::string_view kNameLengthKey = "delka_nazvu";
inline constexpr std::string_view kNameRestKey = "zbytek_nazvu";
inline constexpr std::string_view kAbbreviationLengthKey = "delka_zkratky";
inline constexpr std::string_view kAbbreviationRestKey = "zbytek_zkratky";
inline constexpr std::string_view kReservedKey = "rezerva";

}  // namespace rally::map_text
