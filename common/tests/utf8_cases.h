// Byte strings at the edges of well-formed UTF-8, for every reader of typed
// or stored text. The tests put a letter after each, to show that decoding
// picks up again right after the bad bytes.
#pragma once

#include <string>

namespace rally {

struct Utf8Case {
  const char* Why;
  std::string Bytes;
  bool WellFormed;
  std::string Kamenicky;  // what the converter makes of Bytes
};

inline const Utf8Case kUtf8EdgeCases[] = {
    {"§ in its shortest form", "\xC2\xA7", true, "\xAD"},
    {"č in its shortest form", "\xC4\x8D", true, "\x87"},
    {"two-byte overlong space", "\xC0\xA0", false, ""},
    {"two-byte overlong DEL", "\xC1\xBF", false, ""},
    {"three-byte overlong /", "\xE0\x80\xAF", false, ""},
    {"three-byte overlong §", "\xE0\x82\xA7", false, ""},
    {"four-byte overlong /", "\xF0\x80\x80\xAF", false, ""},
    {"four-byte overlong §", "\xF0\x80\x82\xA7", false, ""},
    {"first surrogate", "\xED\xA0\x80", false, ""},
    {"last surrogate", "\xED\xBF\xBF", false, ""},
    {"above U+10FFFF", "\xF4\x90\x80\x80", false, ""},
    {"lead byte 0xF5", "\xF5\x80\x80\x80", false, ""},
    {"five-byte form", "\xF8\x88\x80\x80\x80", false, ""},
    {"cut short by a letter", "\xE1\x80", false, ""},
    {"stray continuation bytes", "\x80\xBF", false, ""},
    {"U+D7FF, just below the surrogates", "\xED\x9F\xBF", true, ""},
    {"U+10FFFF, the last code point", "\xF4\x8F\xBF\xBF", true, ""},
};

}  // namespace rally
