// The 8-bit encodings that Czech editors on Windows save text in, for route
// files that are not UTF-8: recognising them and reading them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rally::routes {

enum class TextEncoding { Windows1250, Iso88592 };

// "windows-1250" (or "cp1250") and "iso-8859-2" (or "latin2"), in any
// letter case; nothing for any other name.
std::optional<TextEncoding> TextEncodingNamed(std::string_view name);

// The name a user gives on the command line: "windows-1250", "iso-8859-2".
std::string_view TextEncodingName(TextEncoding encoding);

struct ConvertedText {
  std::string Utf8;
  // The offset of the first byte that the encoding has no character for;
  // the text is then empty.
  std::optional<std::size_t> UnknownByte;
};

ConvertedText ConvertToUtf8(std::string_view bytes, TextEncoding encoding);

// The likeliest encoding of a text that is not UTF-8, as ICU's charset
// detection names it ("windows-1250", "ISO-8859-2", "UTF-16LE", ...);
// empty when it has no guess.
std::string LikelyEncoding(std::string_view bytes);

}  // namespace rally::routes
