// Where the outputs of a run go.
#pragma once

#include <string>
#include <string_view>

namespace rally::vysledky {

// The form in which two report names are the same: names that differ only
// in letter case or in Unicode normalisation (composed or decomposed
// accents) are one file on many a file system (a USB stick, a share) and
// one name to a reader. Bytes that are not UTF-8 stay as they are.
std::string ReportNameKey(std::string_view reportName);

// The name inside the output folder.
std::string InFolder(const std::string& folder, std::string_view name);

}  // namespace rally::vysledky
