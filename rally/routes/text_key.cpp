/*
 * Builds the keys by which texts are compared, in two stages. ComparisonKey normalises and
 * case-folds the text, then drops white space; AccentFreeKey starts from that key, splits letters
 * from their accents and drops the accents. ICU works on UTF-16 here, so each function converts
 * from UTF-8 and back at the end.
 */
#include "rally/routes/text_key.h"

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
  // Without the normaliser case still folds, but composed and decomposed accents then give
  // different keys.
  if (U_FAILURE(status)) folded = icu::UnicodeString(text).foldCase();

  icu::UnicodeString compact;
  for (std::int32_t i = 0; i < folded.length();) {
    const UChar32 c = folded.char32At(i);
    if (!u_isUWhiteSpace(c)) compact.append(c);
    i = folded.moveIndex32(i, 1);
  }
  std::string key;
  compact.toUTF8String(key);
  return key;
}

std::string AccentFreeKey(std::string_view utf8) {
  const std::string key = ComparisonKey(utf8);
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* decomposing = icu::Normalizer2::getNFDInstance(status);
  if (U_FAILURE(status)) return key;
  const icu::UnicodeString decomposed =
      decomposing->normalize(icu::UnicodeString::fromUTF8(icu::StringPiece(
                                 key.data(), static_cast<std::int32_t>(key.size()))),
                             status);
  if (U_FAILURE(status)) return key;
  icu::UnicodeString bare;
  for (std::int32_t i = 0; i < decomposed.length();) {
    const UChar32 c = decomposed.char32At(i);
    // Kolín arrives as the key kolín, decomposes to koli, a combining acute and n, and leaves as
    // kolin.
    if (u_charType(c) != U_NON_SPACING_MARK) bare.append(c);
    i = decomposed.moveIndex32(i, 1);
  }
  std::string out;
  bare.toUTF8String(out);
  return out;
}

}  // namespace rally::routes
