// Message texts with parameters: "%d" and "%s" style fields filled from a
// parameter record, as the message boxes use them.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rally::ui {

// One parameter: a whole number or a Kamenický string.
struct FormatArg {
  std::variant<long long, std::string> Value;

  template <std::integral T>
  FormatArg(T number) : Value(static_cast<long long>(number)) {}
  FormatArg(std::string_view text) : Value(std::string(text)) {}
  FormatArg(const char* text) : Value(std::string(text)) {}
  FormatArg(std::string text) : Value(std::move(text)) {}
};

using FormatParams = std::vector<FormatArg>;

// Fields: %[-][0][width]conversion with d (decimal), x (hex, lower case),
// s (string), c (character of a number); %% is a percent sign. Parameters
// are used in order. A field without a parameter left, or with an unknown
// conversion, is copied as it stands, so a bad format never loses text.
// A number given to %s prints in decimal; a string given to %d prints as it is.
std::string FormatStr(std::string_view format, const FormatParams& params);

}  // namespace rally::ui
