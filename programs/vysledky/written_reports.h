// The list of the ride reports that vysledky wrote into an output folder,
// kept there (.vysledky.seznam) so that a later run removes the reports of
// participants it no longer scores, and never a file it did not write: an
// entry holds the file's identity as written, and a file of that name that
// is another one since (rewritten, replaced, copied back) stays.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

#include <cstdint>

namespace rally::vysledky {

inline constexpr std::string_view kWrittenReportsName = ".vysledky.seznam";

// A file as written: one of the same name that differs in any of these is
// another file, even where the system gave it the same number again.
struct FileFingerprint {
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
  std::uint64_t Size = 0;
  std::int64_t ModifiedNs = 0;

  bool operator==(const FileFingerprint&) const = default;
};
FileFingerprint FingerprintOf(const struct stat& st);

struct WrittenReport {
  std::string Name;  // a ride report's name in the folder
  FileFingerprint File;
};

// One line an entry: "DEVICE INODE SIZE MODIFIED NAME" (the time in
// nanoseconds), a backslash and a line end in the name written as "\\"
// and "\n".
std::string FormatWrittenReports(const std::vector<WrittenReport>& reports);

// The entries of a list; a line that is not one, or names anything but a
// ride report right in the folder, is passed over: the list is a file in a
// folder that others may write to.
std::vector<WrittenReport> ParseWrittenReports(std::string_view text);

}  // namespace rally::vysledky
