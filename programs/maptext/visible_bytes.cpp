/*
 * Walks the input one decoded character at a time and copies it, or writes its bytes as escapes
 * when it is malformed or a control character.
 */
#include "programs/maptext/visible_bytes.h"

#include <cstdio>

#include "common/utf8.h"

namespace rally {

namespace {

void AppendEscapedBytes(std::string& out, std::string_view bytes) {
  for (const char ch : bytes) {
    char escape[5];
    // Without the cast a byte such as 0xFF could be widened as a negative number, and its digits
    // would be cut to fit the buffer.
    std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(ch));
    out += escape;
  }
}

bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

std::string VisibleBytes(std::string_view bytes) {
  std::string out;
  while (!bytes.empty()) {
    const Utf8Char c = DecodeUtf8(bytes);
    const std::string_view piece = bytes.substr(0, c.Length);
    bytes.remove_prefix(c.Length);
    if (c.What != Utf8Char::Kind::Character) {
      AppendEscapedBytes(out, piece);
    } else if (c.Code == 0x1B) {
      // Has to come before the general test, which ESC would also meet. Other controls are escaped
      // byte by byte: U+009B becomes \xc2\x9b.
      out += "\\e";
    } else if (IsControl(c.Code)) {
      AppendEscapedBytes(out, piece);
    } else {
      out += piece;
    }
  }
  return out;
}

}  // namespace rally
