#include "rally/routes/text_encoding.h"

#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>
#include <unicode/unistr.h>

#include <array>
#include <memory>

namespace rally::routes {

namespace {

struct EncodingNames {
  TextEncoding Encoding;
  std::string_view Name;   // the command line's, also ICU's
  std::string_view Alias;  // also taken on the command line
};

constexpr EncodingNames kEncodings[] = {
    {TextEncoding::Windows1250, "windows-1250", "cp1250"},
    {TextEncoding::Iso88592, "iso-8859-2", "latin2"},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (lower(a[k]) != lower(b[k])) return false;
  return true;
}

// Each byte's character in UTF-8, empty for a byte without one; ICU's
// converter asked once a byte, as both encodings give one character a byte.
using ByteTable = std::array<std::string, 256>;

ByteTable MakeByteTable(TextEncoding encoding) {
  ByteTable table;
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<UConverter, decltype(&ucnv_close)> converter(
      ucnv_open(std::string(TextEncodingName(encoding)).c_str(), &status), ucnv_close);
  if (U_FAILURE(status)) return table;
  ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  for (int byte = 0; byte < 256 && U_SUCCESS(status); ++byte) {
    const char in = static_cast<char>(byte);
    UChar out[4];
    UErrorCode converted = U_ZERO_ERROR;
    const int32_t length = ucnv_toUChars(converter.get(), out, 4, &in, 1, &converted);
    // C1 controls are no text: ICU gives them for the bytes windows-1250
    // leaves undefined, and ISO-8859-2 has them at 0x80 to 0x9F.
    if (U_FAILURE(converted) || length != 1 || (out[0] >= 0x80 && out[0] < 0xA0)) continue;
    icu::UnicodeString(out[0]).toUTF8String(table[static_cast<std::size_t>(byte)]);
  }
  return table;
}

const ByteTable& TableOf(TextEncoding encoding) {
  static const ByteTable windows1250 = MakeByteTable(TextEncoding::Windows1250);
  static const ByteTable iso88592 = MakeByteTable(TextEncoding::Iso88592);
  return encoding == TextEncoding::Windows1250 ? windows1250 : iso88592;
}

}  // namespace

std::optional<TextEncoding> TextEncodingNamed(std::string_view name) {
  for (const EncodingNames& names : kEncodings)
    if (SameIgnoringCase(name, names.Name) || SameIgnoringCase(name, names.Alias))
      return names.Encoding;
  return std::nullopt;
}

std::string_view TextEncodingName(TextEncoding encoding) {
  for (const EncodingNames& names : kEncodings)
    if (names.Encoding == encoding) return names.Name;
  return {};
}

ConvertedText ConvertToUtf8(std::string_view bytes, TextEncoding encoding) {
  const ByteTable& table = TableOf(encoding);
  ConvertedText converted;
  converted.Utf8.reserve(bytes.size() + bytes.size() / 4);
  for (std::size_t k = 0; k < bytes.size(); ++k) {
    const std::string& character = table[static_cast<unsigned char>(bytes[k])];
    if (character.empty()) return {{}, k};
    converted.Utf8 += character;
  }
  return converted;
}

std::string LikelyEncoding(std::string_view bytes) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<UCharsetDetector, decltype(&ucsdet_close)> detector(ucsdet_open(&status),
                                                                            ucsdet_close);
  if (U_FAILURE(status)) return {};
  ucsdet_setText(detector.get(), bytes.data(), static_cast<int32_t>(bytes.size()), &status);
  int32_t count = 0;
  const UCharsetMatch** matches = ucsdet_detectAll(detector.get(), &count, &status);
  if (U_FAILURE(status)) return {};
  // The text is known not to be UTF-8, whatever the detector's guess.
  for (int32_t k = 0; k < count; ++k) {
    UErrorCode named = U_ZERO_ERROR;
    const char* name = ucsdet_getName(matches[k], &named);
    if (U_SUCCESS(named) && name != nullptr && std::string_view(name) != "UTF-8") return name;
  }
  return {};
}

}  // namespace rally::routes
