// The names of the automatic backups and which of them to keep: named by
// the time they were taken (UTC), so that name order is age order.
#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace rally::web {

// The folder in the rally's folder that the automatic backups go to.
inline constexpr const char* kBackupFolder = "zalohy";

// "rally-2027-01-03T08-15-05Z.sqlite" for that moment.
std::string BackupFileName(std::time_t when);

// Of the names in the backup folder, the automatic backups beyond the
// newest `keep`; other files are never listed.
std::vector<std::string> BackupsToRemove(std::vector<std::string> names, std::size_t keep);

}  // namespace rally::web
