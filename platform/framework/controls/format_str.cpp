/*
 * FormatStr walks the format once, copying plain characters and reading each % field into a
 * FieldFormat and a conversion letter. ArgText then turns the next parameter into text and Padded
 * widens it. The type held in the parameter decides how the value is read, so a wrong letter
 * changes the look but cannot misread the argument as printf would.
 */
#include "platform/framework/controls/format_str.h"

#include <cstddef>
#include <cstdio>

namespace rally::ui {

namespace {

struct FieldFormat {
  bool LeftAlign = false;
  bool ZeroPad = false;
  std::size_t Width = 0;
};

std::string NumberText(long long number, char conversion) {
  char buffer[32];
  if (conversion == 'x') {
    // Hex shows the two's complement bits, so -1 prints as ffffffffffffffff.
    std::snprintf(buffer, sizeof buffer, "%llx", static_cast<unsigned long long>(number));
  } else {
    std::snprintf(buffer, sizeof buffer, "%lld", number);
  }
  return buffer;
}

std::string ArgText(const FormatArg& arg, char conversion) {
  if (const auto* number = std::get_if<long long>(&arg.Value)) {
    // Only a number is turned into a character; a string given to %c comes out whole.
    if (conversion == 'c') return std::string(1, static_cast<char>(*number));
    return NumberText(*number, conversion);
  }
  return std::get<std::string>(arg.Value);
}

std::string Padded(std::string text, const FieldFormat& field, bool numeric) {
  // Width is a minimum: longer text is never cut.
  if (text.size() >= field.Width) return text;
  const std::size_t fill = field.Width - text.size();
  if (field.LeftAlign) return text + std::string(fill, ' ');
  if (field.ZeroPad && numeric) {
    // Zeros go after the sign: -5 in width 4 becomes -005. Left alignment was handled first, so it
    // overrides zero padding.
    const std::size_t signLength = (!text.empty() && text[0] == '-') ? 1 : 0;
    return text.insert(signLength, std::string(fill, '0'));
  }
  return std::string(fill, ' ') + text;
}

bool IsConversion(char c) {
  return c == 'd' || c == 'x' || c == 's' || c == 'c';
}

}  // namespace

std::string FormatStr(std::string_view format, const FormatParams& params) {
  std::string out;
  std::size_t nextParam = 0;
  std::size_t i = 0;
  while (i < format.size()) {
    if (format[i] != '%') {
      out += format[i++];
      continue;
    }
    const std::size_t fieldStart = i++;
    if (i < format.size() && format[i] == '%') {
      out += '%';
      ++i;
      continue;
    }
    FieldFormat field;
    for (; i < format.size() && (format[i] == '-' || format[i] == '0'); ++i) {
      if (format[i] == '-') field.LeftAlign = true;
      if (format[i] == '0') field.ZeroPad = true;
    }
    for (; i < format.size() && format[i] >= '0' && format[i] <= '9'; ++i) {
      field.Width = field.Width * 10 + static_cast<std::size_t>(format[i] - '0');
      // Capping after each digit also keeps the multiplication from overflowing on a long run of
      // digits.
      if (field.Width > 255) field.Width = 255;
    }
    // Only the part before the offending character is copied, and the main loop goes on from that
    // character. In "%5%d" the "%5" is copied and "%d" is still filled; no parameter is used up.
    if (i >= format.size() || !IsConversion(format[i]) || nextParam >= params.size()) {
      out.append(format.substr(fieldStart, i - fieldStart));
      continue;
    }
    const char conversion = format[i++];
    const FormatArg& arg = params[nextParam++];
    const bool numeric = std::holds_alternative<long long>(arg.Value) && conversion != 'c';
    out += Padded(ArgText(arg, conversion), field, numeric);
  }
  return out;
}

}  // namespace rally::ui
