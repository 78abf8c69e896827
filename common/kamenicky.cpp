/*
 * Converts whole strings between Kamenický bytes and UTF-8. Going out, each byte indexes the glyph
 * table directly; coming in, characters from 0x80 up are searched for in a reverse table made from
 * the same glyphs.
 */
#include "common/kamenicky.h"

#include <cstdint>

namespace rally {

namespace {

// Reverse table built once: Unicode -> byte for the characters of the page.
struct ReverseTable {
  struct Entry {
    char32_t Code;
    int Byte;
  };
  std::array<Entry, 256> Entries{};
  ReverseTable() {
    // Byte comes from KamenickyFromUnicode and not from b, because two glyphs stand in the page
    // twice. U+00A7 is at 0x15 and 0xAD, and both entries get Byte 0xAD, so Find may stop at the
    // first match.
    for (int b = 0; b < 256; ++b)
      Entries[b] = {kKamenickyGlyphs[b], KamenickyFromUnicode(kKamenickyGlyphs[b])};
  }
  int Find(char32_t c) const {
    for (const auto& e : Entries)
      if (e.Code == c) return e.Byte;
    return -1;
  }
};

const ReverseTable& Reverse() {
  static const ReverseTable table;
  return table;
}

}  // namespace

std::string KamenickyToUtf8(std::string_view kamenicky) {
  std::string out;
  out.reserve(kamenicky.size() * 2);
  for (char ch : kamenicky) AppendUtf8(out, kKamenickyGlyphs[static_cast<unsigned char>(ch)]);
  return out;
}

std::string KamenickyFileNameToUtf8(std::string_view kamenicky) {
  std::string out;
  out.reserve(kamenicky.size() * 2);
  for (char ch : kamenicky) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) {
      out += ch;
    } else {
      AppendUtf8(out, kKamenickyGlyphs[b]);
    }
  }
  return out;
}

std::string Utf8ToKamenicky(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    const Utf8Char c = DecodeUtf8(utf8);
    // Removed before the kind is looked at, so that a malformed sequence is passed over as well
    // and the loop moves on.
    utf8.remove_prefix(c.Length);
    if (c.What != Utf8Char::Kind::Character) continue;
    // ASCII skips the search, so a newline stays 0x0A.
    if (c.Code < 0x80) {
      out += static_cast<char>(c.Code);
    } else if (const int b = Reverse().Find(c.Code); b >= 0) {
      out += static_cast<char>(b);
    }
  }
  return out;
}

std::string AsciiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiUpper(c);
  return out;
}

}  // namespace rally
