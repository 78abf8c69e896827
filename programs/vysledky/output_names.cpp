#include "programs/vysledky/output_names.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace rally::vysledky {

std::string ReportNameKey(std::string_view reportName) {
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(
      icu::StringPiece(reportName.data(), static_cast<std::int32_t>(reportName.size())));
  if (text.indexOf(static_cast<UChar>(0xFFFD)) >= 0) return std::string(reportName);
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return std::string(reportName);
  icu::UnicodeString folded = nfd->normalize(text, status);
  folded.foldCase();
  const icu::UnicodeString key = nfc->normalize(folded, status);
  if (U_FAILURE(status)) return std::string(reportName);
  std::string utf8;
  key.toUTF8String(utf8);
  return utf8;
}

std::string InFolder(const std::string& folder, std::string_view name) {
  if (folder.empty() || folder == ".") return std::string(name);
  return (folder.ends_with('/') ? folder : folder + "/") + std::string(name);
}

}  // namespace rally::vysledky
