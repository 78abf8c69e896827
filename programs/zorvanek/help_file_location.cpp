/*
 * Lists the paths to try for the help file, without checking that they exist. The folder of the
 * program comes from /proc/self/exe; when that cannot be read, its two entries are left out.
 */
#include "programs/zorvanek/help_file_location.h"

#include <unistd.h>

#include <climits>

namespace rally::editor {

namespace {

std::string ProgramFolder() {
  char buffer[PATH_MAX];
  // readlink adds no terminating zero, so the string is built from the returned length.
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  const std::string path(buffer, static_cast<std::size_t>(n));
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

std::vector<std::string> HelpFileCandidates() {
  std::vector<std::string> candidates{kHelpFileName};
  if (const std::string folder = ProgramFolder(); !folder.empty()) {
    candidates.push_back(folder + "/" + kHelpFileName);
    // An installation moved to another prefix, or installed with --prefix.
    candidates.push_back(folder + "/" + RALLY_HELP_DIR_FROM_PROGRAM + "/" + kHelpFileName);
  }
  candidates.push_back(std::string(RALLY_HELP_DIR) + "/" + kHelpFileName);
  return candidates;
}

}  // namespace rally::editor
