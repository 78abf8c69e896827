#include "routes/text_key.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace rally::routes {

std::string ComparisonKey(std::string_view utf8) {
  // NFKC with case folding: one step for case, composed or decomposed
  // accents, and the odd no-break space a word processor leaves behind.
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(
      icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
  icu::UnicodeString folded = U_SUCCESS(status) ? folding->normalize(text, status) : text;
  // Without the normalizer only case is folded, so composed and decomposed accents then give
  // different keys.
  if (U_FAILURE(status)) folded = icu::UnicodeString(text).foldCase();

  icu::UnicodeString compact;
  for (std::int32_t i = 0; i < folded.length();) {
    const UChar32 c = folded.char32At(i);
    if (!u_isUWhiteSpace(c)) compact.append(c);
    // Moves by whole code points: a character above U+FFFF takes two UTF-16 units.
    i = folded.moveIndex32(i, 1);
  }
  std::string key;
  compact.toUTF8String(key);
  return key;
}

}  // namespace rally::routes
