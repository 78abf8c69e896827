// The text rules of a numeric entry field: a number of at most IntDigits
// digits before an optional point and FracDigits after it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rally::editor {

struct NumericFormat {
  std::uint8_t IntDigits = 0;
  std::uint8_t FracDigits = 0;
};

// Whether the text breaks the format. Blanks in front are allowed; an empty
// text is valid.
bool NumericTextInvalid(std::string_view text, NumericFormat format);

// The display form: right-aligned in IntDigits columns (before the point),
// leading zeros dropped, the fraction filled with zeros.
std::string NormalizedNumericText(std::string_view text, NumericFormat format);

// The whole number the text spells after its leading blanks; 0 for an empty
// text or one with a point. Values beyond 16 bits saturate.
std::int16_t NumericTextValue(std::string_view text);

}  // namespace rally::editor
