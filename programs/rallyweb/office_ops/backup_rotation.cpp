/*
 * Names automatic backups by their time and picks the surplus ones out of a folder listing,
 * passing over names of any other shape than BackupFileName's.
 */
#include "programs/rallyweb/office_ops/backup_rotation.h"

#include <algorithm>
#include <cctype>

namespace rally::web {

namespace {

constexpr std::string_view kPattern = "rally-dddd-dd-ddTdd-dd-ddZ.sqlite";

bool IsBackupName(const std::string& name) {
  if (name.size() != kPattern.size()) return false;
  for (std::size_t k = 0; k < name.size(); ++k) {
    const bool digit = std::isdigit(static_cast<unsigned char>(name[k])) != 0;
    if (kPattern[k] == 'd' ? !digit : name[k] != kPattern[k]) return false;
  }
  return true;
}

}  // namespace

std::string BackupFileName(std::time_t when) {
  std::tm utc{};
  gmtime_r(&when, &utc);
  char name[64];
  std::strftime(name, sizeof name, "rally-%Y-%m-%dT%H-%M-%SZ.sqlite", &utc);
  return name;
}

std::vector<std::string> BackupsToRemove(std::vector<std::string> names, std::size_t keep) {
  std::erase_if(names, [](const std::string& name) { return !IsBackupName(name); });
  std::sort(names.begin(), names.end());
  // The oldest come first after the sort, so cutting the tail spares the newest: 5 names with
  // `keep` 3 leave the first 2 for removal, and 3 or fewer leave none.
  names.resize(names.size() > keep ? names.size() - keep : 0);
  return names;
}

}  // namespace rally::web
