/*
 * Copies a rally's database to a file, after making sure that the folder holds one. Failures are
 * told on err and turned into an exit code; only StoreError is caught.
 */
#include "programs/rallyweb/cli/backup_rally.h"

#include <sys/stat.h>

#include "programs/rallyweb/store/online_backup.h"
#include "programs/rallyweb/store/rally_store.h"
#include "programs/rallyweb/store/sqlite.h"
#include "rally/routes/printable_text.h"

namespace rally::web {

std::optional<std::string> RallyDatabase(const std::string& folder, std::ostream& err) {
  const std::string database = folder + "/" + RallyStore::kFileName;
  struct stat info {};
  // stat follows links, so a link to a regular file will do, while a folder of that name will not.
  if (stat(database.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    err << "rallyweb: složka " << routes::PrintableText(folder) << " neobsahuje rally (chybí "
        << RallyStore::kFileName << ").\n";
    return std::nullopt;
  }
  return database;
}

int BackupRally(const BackupOptions& options, std::ostream& out, std::ostream& err) {
  const std::optional<std::string> database = RallyDatabase(options.Folder, err);
  // RallyDatabase has already written the message, so none is added.
  if (!database) return kExitFailure;
  try {
    BackupDatabase(*database, options.File);
  } catch (const StoreError& error) {
    err << "rallyweb: " << routes::PrintableText(error.what()) << ".\n";
    return kExitFailure;
  }
  out << "Záloha rally je v souboru " << routes::PrintableText(options.File) << ".\n";
  return 0;
}

}  // namespace rally::web
