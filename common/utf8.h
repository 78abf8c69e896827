// The one UTF-8 decoder and encoder of the suite: typed keys, file names,
// text files and our own program texts all go through it, so that they
// agree on what is well-formed. Overlong forms, surrogates and code points above U+10FFFF are
// malformed, as are stray continuation bytes and bytes 0xC0, 0xC1, 0xF5-0xFF.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rally {

struct Utf8Char {
  enum class Kind {
    Character,   // Code holds the character, Length its bytes
    Incomplete,  // the bytes end inside a sequence that may still be whole
    Malformed,   // Length bytes are no character and are to be dropped
  };
  Kind What = Kind::Malformed;
  char32_t Code = 0;
  std::size_t Length = 0;
};

// Decodes the character at the start of `bytes` (not empty). A malformed
// sequence drops its longest beginning that could have been well-formed (at
// least one byte), so that the byte which broke it starts afresh.
constexpr Utf8Char DecodeUtf8(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return {Utf8Char::Kind::Character, lead, 1};
  std::size_t length = 0;
  char32_t code = 0;
  // The second byte's range is what rules out overlong forms (E0, F0),
  // surrogates (ED) and code points above U+10FFFF (F4).
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {Utf8Char::Kind::Malformed, 0, 1};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i == bytes.size()) return {Utf8Char::Kind::Incomplete, 0, i};
    const auto next = static_cast<unsigned char>(bytes[i]);
    if (next < low || next > high) return {Utf8Char::Kind::Malformed, 0, i};
    low = 0x80;
    high = 0xBF;
    code = (code << 6) | (next & 0x3F);
  }
  return {Utf8Char::Kind::Character, code, length};
}

// Appends a code point (below U+110000) as UTF-8.
inline void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The characters of well-formed UTF-8 text: its bytes that start one.
constexpr std::size_t Utf8CharacterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

}  // namespace rally
