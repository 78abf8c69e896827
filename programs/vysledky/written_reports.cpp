/*
 * Turns the record of written ride reports into text and back. Formatting puts four numbers before
 * the escaped name, and parsing takes them off the front in the same order, so both have to change
 * together. A malformed line is dropped without stopping the rest.
 */
#include "programs/vysledky/written_reports.h"

#include <charconv>

#include "rally/results/run_files.h"

namespace rally::vysledky {

namespace {

// Blanks need no escape because the name is the last field of its line.
std::string Escaped(std::string_view name) {
  std::string out;
  for (const char c : name) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

bool Unescape(std::string_view text, std::string& name) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] != '\\') {
      name += text[k];
      continue;
    }
    if (++k == text.size()) return false;
    if (text[k] == '\\')
      name += '\\';
    else if (text[k] == 'n')
      name += '\n';
    else
      return false;
  }
  return true;
}

// A number and the blank after it, taken off the front of `text`.
template <typename Number>
bool TakeNumber(std::string_view& text, Number& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The end is tested before `*end` is read, and a failure leaves `text` as it was.
  if (error != std::errc() || end == text.data() + text.size() || *end != ' ') return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
  return true;
}

// A slash could lead out of the folder, and a zero byte would cut the path short in a system call.
bool IsReportInTheFolder(const std::string& name) {
  return name.size() > results::kRideReportSuffix.size() &&
         name.ends_with(results::kRideReportSuffix) && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

}  // namespace

// 1767427200 s and 123456789 ns become 1767427200123456789.
FileFingerprint FingerprintOf(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::uint64_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

std::string FormatWrittenReports(const std::vector<WrittenReport>& reports) {
  std::string text;
  for (const WrittenReport& report : reports) {
    const FileFingerprint& file = report.File;
    for (const std::uint64_t number : {file.Device, file.Inode, file.Size})
      text.append(std::to_string(number)) += ' ';
    // Kept out of the unsigned loop because a time before 1970 is negative: -5 stays -5.
    text.append(std::to_string(file.ModifiedNs)) += ' ';
    text += Escaped(report.Name) + '\n';
  }
  return text;
}

std::vector<WrittenReport> ParseWrittenReports(std::string_view text) {
  std::vector<WrittenReport> reports;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    WrittenReport report;
    FileFingerprint& file = report.File;
    // The name is judged after unescaping, in the form it has on disk.
    if (TakeNumber(line, file.Device) && TakeNumber(line, file.Inode) &&
        TakeNumber(line, file.Size) && TakeNumber(line, file.ModifiedNs) &&
        Unescape(line, report.Name) && IsReportInTheFolder(report.Name))
      reports.push_back(std::move(report));
  }
  return reports;
}

}  // namespace rally::vysledky
