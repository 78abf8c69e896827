/*
 * Keeps track of which ride reports in the output folder come from earlier runs, and deletes those
 * no longer wanted. The constructor loads the old list, Keep is called for each report of this
 * run, RemoveTheRest deletes the others, and List gives the new contents. That order matters: a
 * report not yet kept would be deleted, and a list taken before the removal would lack the files
 * that could not be deleted.
 */
#include "programs/vysledky/stale_reports.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/system_error_text.h"
#include "common/unique_fd.h"
#include "programs/vysledky/output_names.h"
#include "rally/routes/printable_text.h"

namespace rally::vysledky {

namespace {

// The list's text, or none: never through a link, never waiting on a pipe.
std::string ReadOwnList(const std::string& name) {
  UniqueFd fd(::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat st;
  if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0) return {};
  // Checked on the open descriptor, not the path, so the file examined is the one that is read.
  if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return {};
  std::string text;
  char chunk[65536];
  for (;;) {
    const long n = ReadFully(fd.Get(), chunk, sizeof chunk);
    // A list read only in part is given up as a whole, and then no old report is removed.
    if (n < 0) return {};
    text.append(chunk, static_cast<std::size_t>(n));
    // A short read means the end. A file of exactly 65536 bytes takes a second round, which reads
    // 0.
    if (static_cast<std::size_t>(n) < sizeof chunk) return text;
  }
}

}  // namespace

StaleReports::StaleReports(const std::string& folder)
    : folder_(folder),
      old_(ParseWrittenReports(ReadOwnList(InFolder(folder, kWrittenReportsName)))) {}

void StaleReports::Keep(const std::string& name, const std::optional<struct stat>& written) {
  kept_.insert(name);
  if (written) {
    listed_.push_back({name, FingerprintOf(*written)});
    return;
  }
  // The old fingerprint is carried over, so the file that still stands can be recognized by later
  // runs.
  const auto old = std::find_if(old_.begin(), old_.end(),
                                [&](const WrittenReport& report) { return report.Name == name; });
  if (old != old_.end()) listed_.push_back(*old);
}

std::vector<std::string> StaleReports::RemoveTheRest() {
  std::vector<std::string> errors;
  for (const WrittenReport& report : old_) {
    if (kept_.count(report.Name) > 0) continue;
    const std::string path = InFolder(folder_, report.Name);
    struct stat st;
    // lstat looks at a link itself, which then fails the regular file test. An entry skipped here
    // also drops off the new list.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || FingerprintOf(st) != report.File)
      continue;  // gone, or another file since: not ours to remove
    if (::unlink(path.c_str()) != 0) {
      errors.push_back("nelze smazat starý zápis jízd " + routes::PrintableText(path) + ": " +
                       SystemErrorTextUtf8(errno) + ".");
      listed_.push_back(report);
    }
  }
  return errors;
}

}  // namespace rally::vysledky
