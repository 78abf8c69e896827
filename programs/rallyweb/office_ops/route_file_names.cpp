/*
 * Turns participants' names into unique ASCII file names. RouteFileNames first makes every stem
 * with RouteFileStem, which folds and decomposes the name through ICU and filters it. The names
 * are handed out in a second pass, when all stems are known, so a suffix can avoid a stem still to
 * come.
 */
#include "programs/rallyweb/office_ops/route_file_names.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <set>

namespace rally::web {

namespace {

// Case folded and decomposed, so that "Ň" becomes "n" and a combining
// accent that can be dropped.
icu::UnicodeString Decomposed(std::string_view utf8) {
  // Ill-formed UTF-8 becomes U+FFFD here, which RouteFileStem then treats as a gap.
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(
      icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
  if (U_SUCCESS(status)) text = folding->normalize(text, status);
  if (U_FAILURE(status)) text.foldCase();
  // ICU calls do nothing when given a failed status, so an earlier failure must be cleared before
  // the next step.
  status = U_ZERO_ERROR;
  const icu::Normalizer2* decomposing = icu::Normalizer2::getNFDInstance(status);
  if (U_SUCCESS(status)) {
    const icu::UnicodeString decomposed = decomposing->normalize(text, status);
    if (U_SUCCESS(status)) return decomposed;
  }
  return text;
}

}  // namespace

std::string RouteFileStem(std::string_view utf8Name) {
  const icu::UnicodeString text = Decomposed(utf8Name);
  std::string stem;
  bool gap = false;
  for (std::int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
    const UChar32 c = text.char32At(i);
    // Skipped without opening a gap, so that a dropped accent does not split its word.
    if (u_charType(c) == U_NON_SPACING_MARK) continue;
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      // The dash is written when the next kept character comes, so leading separators give none
      // and a run of them gives one.
      if (gap && !stem.empty()) stem += '-';
      // After 59 characters a dash fills the 60th place and the loop stops; the trimming below
      // takes that dash off again.
      if (stem.size() >= kMaxRouteFileStem) break;
      stem += static_cast<char>(c);
      gap = false;
    } else {
      gap = true;
    }
  }
  while (!stem.empty() && stem.back() == '-') stem.pop_back();
  return stem.empty() ? std::string(kNamelessRoute) : stem;
}

std::vector<std::string> RouteFileNames(const std::vector<std::string>& utf8Names) {
  std::vector<std::string> stems;
  std::set<std::string> bare;
  for (const std::string& name : utf8Names) {
    stems.push_back(RouteFileStem(name));
    bare.insert(stems.back());
  }
  // A suffixed name must not take the bare stem of a later participant
  // ("Jana" twice and a "Jana 2").
  std::set<std::string> taken;
  std::vector<std::string> names;
  for (const std::string& stem : stems) {
    std::string chosen = stem;
    // For "Jana", "Jana", "Jana 2" the second finds "jana" taken and "jana-2" among the bare
    // stems, so it becomes "jana-3"; the third keeps "jana-2".
    for (int copy = 2; taken.contains(chosen) || (chosen != stem && bare.contains(chosen)); ++copy)
      chosen = stem + "-" + std::to_string(copy);
    taken.insert(chosen);
    names.push_back(chosen + std::string(kRouteFileSuffix));
  }
  return names;
}

}  // namespace rally::web
