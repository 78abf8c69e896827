/*
 * Parses whole numbers in one pass from left to right, and pads text with blanks up to a width
 * without ever cutting it.
 */
#include "common/numbers.h"

#include <limits>

namespace rally {

std::optional<std::int64_t> ParseWholeNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  // A sign or "$" with no digit after it gives nothing; "-$1F" gives -31.
  if (i == text.size()) return std::nullopt;
  std::uint64_t value = 0;
  constexpr std::uint64_t kLimit = std::numeric_limits<std::int64_t>::max();
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    // Tested before multiplying, so value never passes kLimit: after 922337203685477580 a digit 7
    // is taken and an 8 refused. The limit bounds the magnitude, so the negation at the end cannot
    // overflow.
    if (value > (kLimit - static_cast<std::uint64_t>(digit)) / static_cast<std::uint64_t>(base))
      return std::nullopt;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
  }
  const auto signedValue = static_cast<std::int64_t>(value);
  return negative ? -signedValue : signedValue;
}

std::string Spaces(std::size_t n) {
  return std::string(n, ' ');
}

std::string RightAligned(std::int64_t value, std::size_t width) {
  // The minus sign counts in the width: -5 in 4 columns gets two blanks.
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
  return digits;
}

std::string PaddedRight(std::string_view text, std::size_t width) {
  std::string out(text);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

}  // namespace rally
