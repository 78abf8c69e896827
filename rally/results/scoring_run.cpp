/*
 * Splits read route files into scored participants and unscored ones, with the texts for the
 * latter in Faults. A route is scored only if it was read without failing and no earlier route
 * holds its report name, compared through ReportNameKey. The order of the reads therefore decides
 * which route keeps a name.
 */
#include "rally/results/scoring_run.h"

#include <map>

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include "rally/results/run_files.h"
#include "rally/routes/printable_text.h"
#include "rally/scoring/score_route.h"

namespace rally::results {

namespace {

std::string WithoutFolder(const std::string& file) {
  return routes::PrintableText(file.substr(file.rfind('/') + 1));
}

}  // namespace

ScoringRun ScoreReadRoutes(const std::vector<ReadRoute>& reads, const StationTable& map) {
  ScoringRun run;
  std::map<std::string, std::string> reportOwners;  // report name's key -> route file
  for (const ReadRoute& read : reads) {
    if (!read.Result.Route) {
      for (const routes::RouteError& error : read.Result.Errors) run.Faults.push_back(error.Text());
      // Needs at least one error whenever Route is empty. All of them go to Faults, but only the
      // first to the unscored entry.
      run.Unscored.push_back({read.Result.Name, WithoutFolder(read.File),
                              read.Result.Errors.front().TextWithoutFile()});
      continue;
    }
    const std::string report = RideReportName(read.File);
    // emplace leaves an existing entry alone, so `owner` is the first route with this key. Routes
    // with errors never get here and claim no name.
    const auto [owner, fresh] = reportOwners.emplace(ReportNameKey(report), read.File);
    if (!fresh) {
      const std::string clash = "Zápis jízd " + routes::PrintableText(report) + " už patří trase " +
                                routes::PrintableText(owner->second) +
                                "; přejmenujte jednu z tras.";
      run.Faults.push_back(routes::PrintableText(read.File) + ": " + clash);
      run.Unscored.push_back({read.Result.Route->Name, WithoutFolder(read.File), clash});
      continue;
    }
    run.Participants.push_back(scoring::ScoreRoute(*read.Result.Route, map));
    run.Participants.back().ReportName = report;
  }
  return run;
}

std::string ReportNameKey(std::string_view reportName) {
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(
      icu::StringPiece(reportName.data(), static_cast<std::int32_t>(reportName.size())));
  // fromUTF8 puts U+FFFD in place of invalid bytes, so different broken names could otherwise end
  // up with one key.
  if (text.indexOf(static_cast<UChar>(0xFFFD)) >= 0) return std::string(reportName);
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return std::string(reportName);
  // Decomposed, folded, then composed: "Á" as one character, "A" with a combining accent, and "á"
  // all end as the composed "á".
  icu::UnicodeString folded = nfd->normalize(text, status);
  folded.foldCase();
  const icu::UnicodeString key = nfc->normalize(folded, status);
  if (U_FAILURE(status)) return std::string(reportName);
  std::string utf8;
  key.toUTF8String(utf8);
  return utf8;
}

}  // namespace rally::results
