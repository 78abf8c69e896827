/*
 * Turns text into escaped XML through one byte-wise escaper that needs well-formed UTF-8:
 * Kamenický bytes are converted before they reach it, and UTF-8 is decoded and passed on character
 * by character.
 */
#include "common/xml_text.h"

#include "common/kamenicky.h"
#include "common/utf8.h"

namespace rally {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Escapes well-formed UTF-8; a control character becomes its glyph.
void AppendEscaped(std::string& out, std::string_view utf8) {
  for (const char c : utf8) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        // The cast matters where char is signed: the bytes of a multi-byte character would be
        // negative there and pass for control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
          out += KamenickyToUtf8(std::string_view(&c, 1));
        else
          out += c;
    }
  }
}

}  // namespace

std::string XmlFromKamenicky(std::string_view kamenicky) {
  std::string out;
  AppendEscaped(out, KamenickyToUtf8(kamenicky));
  return out;
}

std::string XmlFromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() + 8);
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Char c = DecodeUtf8(utf8.substr(i));
    // U+FFFE and U+FFFF are no XML characters; the decoder refuses the rest.
    if (c.What == Utf8Char::Kind::Character && c.Code != 0xFFFE && c.Code != 0xFFFF)
      AppendEscaped(out, utf8.substr(i, c.Length));
    else
      out += kReplacement;
    // Length is at least 1 even for malformed or incomplete input, so the loop ends; E1 80 before
    // a letter gives one U+FFFD, then the letter.
    i += c.Length;
  }
  return out;
}

}  // namespace rally
