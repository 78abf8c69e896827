/*
 * Reads a route file from disk and settles its encoding before the route itself is parsed. A file
 * whose bytes cannot be had ends as a single fault of the whole file. Bytes that are UTF-8 go
 * straight to the parser; others are converted first when the caller gave an encoding, and
 * otherwise end as one fault with its place and the likely encoding.
 */
#include <cstdio>

#include "common/system_error_text.h"
#include "rally/routes/route_file.h"
#include "rally/routes/route_file_bytes.h"
#include "rally/routes/route_syntax.h"

namespace rally::routes {

namespace {

std::string UnreadableFileMessage(const RouteFileBytes& read) {
  using Kind = RouteFileBytes::Kind;
  switch (read.Result) {
    case Kind::Fifo:
      return "Je to roura (FIFO), ne soubor; trasa se čte jen ze souboru.";
    case Kind::Device:
      return "Je to zařízení, ne soubor; trasa se čte jen ze souboru.";
    case Kind::Socket:
      return "Je to soket, ne soubor; trasa se čte jen ze souboru.";
    case Kind::TooLarge:
      // The shift gives whole MiB: 2^20 >> 20 is 1.
      return "Soubor je větší než " + std::to_string(kRouteFileLimit >> 20) +
             " MiB, a tak to nebude trasa (ta má nanejvýš pár kilobajtů); nečtu ho.";
    case Kind::Failed:
    case Kind::Read:
      break;
  }
  return "Nelze přečíst soubor: " + SystemErrorTextUtf8(read.Error) + ".";
}

// "… (nejspíš je v kódování windows-1250); uložte soubor jako UTF-8, …"
std::string NotUtf8Message(const std::string& likely) {
  std::string message = "Text není v kódování UTF-8";
  if (!likely.empty()) message += " (nejspíš je v kódování " + likely + ")";
  message += "; uložte soubor jako UTF-8";
  // A likely encoding that TextEncodingNamed does not know is still named above, but no option is
  // offered for it.
  if (const auto encoding = TextEncodingNamed(likely))
    return message + ", nebo ho načtěte s volbou --encoding " +
           std::string(TextEncodingName(*encoding)) + ".";
  if (likely.empty()) message += ", nebo zadejte jeho kódování volbou --encoding";
  return message + ".";
}

// The line and column (from 1) of a byte of 8-bit text, a byte a character.
RouteError UnknownByteError(std::string_view bytes, std::size_t offset, TextEncoding encoding) {
  std::size_t line = 1, lineStart = 0;
  for (std::size_t k = 0; k < offset; ++k) {
    const bool crBeforeLf = bytes[k] == '\r' && k + 1 < bytes.size() && bytes[k + 1] == '\n';
    if ((bytes[k] == '\r' && !crBeforeLf) || bytes[k] == '\n') {
      ++line;
      lineStart = k + 1;
    }
  }
  char byte[8];
  // Where char is signed, a byte such as 0x81 would without the cast widen to 0xFFFFFF81.
  std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(bytes[offset]));
  return {"", line, offset - lineStart + 1,
          "Bajt " + std::string(byte) + " není znak kódování " +
              std::string(TextEncodingName(encoding)) + "; je soubor opravdu v tomto kódování?"};
}

}  // namespace

RouteFileResult ReadRouteFile(const std::string& fileName, const StationIndex& stations,
                              std::optional<TextEncoding> notUtf8) {
  RouteFileBytes read = ReadRouteFileBytes(fileName, kRouteFileLimit);
  if (read.Result != RouteFileBytes::Kind::Read) {
    RouteFileResult result;
    result.Errors.push_back({fileName, 0, 0, UnreadableFileMessage(read)});
    result.Read = false;
    return result;
  }
  // UTF-8 is tried first, so `notUtf8` changes nothing for a file that is already UTF-8.
  std::optional<RouteError> fault = NotUtf8Fault(read.Bytes);
  if (!fault) return ParseUtf8RouteText(read.Bytes, fileName, stations);
  if (notUtf8) {
    const ConvertedText converted = ConvertToUtf8(read.Bytes, *notUtf8);
    if (!converted.UnknownByte) return ParseUtf8RouteText(converted.Utf8, fileName, stations);
    // The offset counts in the bytes as read, so the place is looked for in those, not in the
    // converted text.
    fault = UnknownByteError(read.Bytes, *converted.UnknownByte, *notUtf8);
  } else {
    // The place found by NotUtf8Fault stays; its message alone is replaced.
    fault->Message = NotUtf8Message(LikelyEncoding(read.Bytes));
  }
  fault->FileName = fileName;
  RouteFileResult result;
  result.Errors.push_back(std::move(*fault));
  result.HoldsRouteLines = true;  // taken for a route in another encoding
  return result;
}

}  // namespace rally::routes
