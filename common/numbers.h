// Whole numbers as the old console reads them, and fixed-width number text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rally {

// Reads a whole number that fills `text`: spaces and tabs before it are
// skipped, then an optional sign, then decimal digits or "$" and hex digits,
// and nothing after. Empty text, anything else, or a value beyond 64 bits
// gives nothing.
std::optional<std::int64_t> ParseWholeNumber(std::string_view text);

// n spaces.
std::string Spaces(std::size_t n);

// The decimal number right-aligned with leading blanks in `width` columns;
// a wider number is written in full.
std::string RightAligned(std::int64_t value, std::size_t width);

// `text` followed by blanks up to `width` characters; a longer text stays.
std::string PaddedRight(std::string_view text, std::size_t width);

}  // namespace rally
