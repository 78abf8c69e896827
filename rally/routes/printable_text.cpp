#include "rally/routes/printable_text.h"

#include "common/utf8.h"

namespace rally::routes {

std::string PrintableText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Char c = DecodeUtf8(utf8.substr(i));
    const bool control = c.Code < 0x20 || (c.Code >= 0x7F && c.Code < 0xA0);
    if (c.What != Utf8Char::Kind::Character || control) {
      out.append("\xEF\xBF\xBD");
    } else {
      out.append(utf8.substr(i, c.Length));
    }
    i += c.Length;
  }
  return out;
}

std::string QuotedText(std::string_view utf8) {
  return "„" + PrintableText(utf8) + "“";
}

}  // namespace rally::routes
