// The ride reports of earlier runs in the output folder, as their list
// names them: those of participants this run does not score are removed,
// so that the folder holds the reports of exactly the standings.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "programs/vysledky/written_reports.h"

namespace rally::vysledky {

class StaleReports {
 public:
  // Reads the folder's list; one that is not a regular file of the runner's
  // own is no list (another user may have put it there).
  explicit StaleReports(const std::string& folder);

  // A report this run writes, and its new file; without one (the write
  // failed, the old file stands) an old entry of the name stays listed.
  void Keep(const std::string& name, const std::optional<struct stat>& written);

  // Removes each listed report that was not kept and is still the file
  // written then; returns the Czech messages of removals that failed.
  std::vector<std::string> RemoveTheRest();

  // The list's new bytes.
  std::string List() const { return FormatWrittenReports(listed_); }

 private:
  std::string folder_;
  std::vector<WrittenReport> old_;
  std::vector<WrittenReport> listed_;
  std::set<std::string> kept_;
};

}  // namespace rally::vysledky
