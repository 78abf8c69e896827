/*
 * Checks, reshapes and reads the text of a number without keeping any state. All three functions
 * skip leading blanks, so the padding that NormalizedNumericText adds does not disturb the other
 * two. It does not check its input, so the text should have passed NumericTextInvalid first.
 */
#include "programs/zorvanek/numeric_text.h"

#include <cstddef>

namespace rally::editor {

namespace {

std::string_view WithoutLeading(std::string_view text, char c) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == c) ++i;
  return text.substr(i);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool NumericTextInvalid(std::string_view text, NumericFormat format) {
  const std::string_view s = WithoutLeading(text, ' ');
  const std::size_t point = s.find('.');
  if (point != std::string_view::npos) {
    const std::size_t p = point + 1;  // counted from 1
    if (format.FracDigits == 0) return true;
    // With 3 and 2 digits, "123.45" has p = 4, the highest allowed, and 6 - 4 = 2 digits after the
    // point.
    if (p > format.IntDigits + 1u) return true;
    if (s.size() - p > format.FracDigits) return true;
  } else if (s.size() > format.IntDigits) {
    return true;
  }
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A second point fails here, as only the first is exempt; without a point, npos matches no
    // index.
    if (i != point && !IsDigit(s[i])) return true;
  }
  return false;
}

std::string NormalizedNumericText(std::string_view text, NumericFormat format) {
  std::string s(WithoutLeading(WithoutLeading(text, ' '), '0'));
  if (format.FracDigits == 0) {
    // Dropping the zeros turns "000" into an empty text, so one zero is put back.
    if (s.empty()) s.push_back('0');
    if (s.size() < format.IntDigits) s = std::string(format.IntDigits - s.size(), ' ') + s;
    return s;
  }
  // From here p is the point's position counted from 1. With 3 and 2 digits, "07.5" is now "7.5"
  // with p = 2, gets 3 + 1 - 2 = 2 blanks in front and one zero behind, giving "  7.50".
  std::size_t p = s.find('.');
  if (p == std::string::npos) {
    s += '.';
    p = s.size();
  } else {
    ++p;
  }
  if (p == 1) {
    s = "0" + s;
    p = 2;
  }
  if (p <= format.IntDigits) s = std::string(format.IntDigits + 1u - p, ' ') + s;
  const std::size_t full = format.IntDigits + format.FracDigits + 1u;
  if (s.size() < full) s.append(full - s.size(), '0');
  return s;
}

std::int16_t NumericTextValue(std::string_view text) {
  const std::string_view s = WithoutLeading(text, ' ');
  if (s.find('.') != std::string_view::npos) return 0;
  std::int32_t value = 0;
  for (char c : s) {
    if (!IsDigit(c)) break;
    value = value * 10 + (c - '0');
    // Tested after each digit, so the 32-bit value never exceeds 32767 * 10 + 9 and cannot
    // overflow.
    if (value > INT16_MAX) return INT16_MAX;
  }
  return static_cast<std::int16_t>(value);
}

}  // namespace rally::editor
