#include "rally/routes/printable_text.h"

#include <unicode/uchar.h>

#include "common/utf8.h"

namespace rally::routes {

std::string PrintableText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Char c = DecodeUtf8(utf8.substr(i));
    const bool control = c.Code < 0x20 || (c.Code >= 0x7F && c.Code < 0xA0);
    // Format characters (the bidirectional overrides and isolates among them)
    // and the line and paragraph separators would turn or break the text
    // after them, even the rest of a terminal's line.
    const bool format =
        c.Code >= 0xA0 && (u_charType(static_cast<UChar32>(c.Code)) == U_FORMAT_CHAR ||
                           c.Code == 0x2028 || c.Code == 0x2029);
    if (c.What != Utf8Char::Kind::Character || control || format) {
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
