#include "programs/rallyweb/store/online_backup.h"

#include <sys/stat.h>

#include <memory>

#include "common/atomic_file.h"
#include "common/system_error_text.h"
#include "programs/rallyweb/store/sqlite.h"

namespace rally::web {

namespace {

struct BackupFinisher {
  void operator()(sqlite3_backup* backup) const { sqlite3_backup_finish(backup); }
};

struct MemoryFree {
  void operator()(unsigned char* bytes) const { sqlite3_free(bytes); }
};

// The file format's version bytes: 1 for a rollback journal, 2 for WAL.
constexpr std::size_t kWriteVersionOffset = 18;
constexpr std::size_t kReadVersionOffset = 19;

void CheckIntegrity(Database& copy) {
  Statement check = copy.Prepare("PRAGMA integrity_check");
  if (!check.Step() || check.Text(0) != "ok")
    throw StoreError("kopie databáze neprošla kontrolou: " + check.Text(0));
}

bool SameFile(const struct stat& a, const std::string& path) {
  struct stat b {};
  return stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

std::string BackupImage(const std::string& databasePath) {
  Database source(databasePath, Database::Mode::OpenExisting);
  Database copy(":memory:", Database::Mode::InMemory);
  {
    const std::unique_ptr<sqlite3_backup, BackupFinisher> backup(
        sqlite3_backup_init(copy.Handle(), "main", source.Handle(), "main"));
    if (!backup)
      throw StoreError(std::string("nelze začít zálohu: ") + sqlite3_errmsg(copy.Handle()));
    // All pages in one step: one read transaction, so one consistent state
    // however much the server writes meanwhile.
    const int result = sqlite3_backup_step(backup.get(), -1);
    if (result != SQLITE_DONE)
      throw StoreError(std::string("záloha se nezdařila: ") + sqlite3_errstr(result));
  }
  CheckIntegrity(copy);
  sqlite3_int64 size = 0;
  const std::unique_ptr<unsigned char, MemoryFree> bytes(
      sqlite3_serialize(copy.Handle(), "main", &size, 0));
  if (!bytes) throw StoreError("na kopii databáze není dost paměti");
  std::string image(reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size));
  // The copy carries the source's WAL mark; as a rollback-journal file it
  // opens without a log beside it, and a stale log left where it is
  // restored is never read into it.
  if (image.size() > kReadVersionOffset) {
    image[kWriteVersionOffset] = 1;
    image[kReadVersionOffset] = 1;
  }
  return image;
}

void BackupDatabase(const std::string& databasePath, const std::string& targetPath) {
  const WriteTarget target = FindWriteTarget(targetPath);
  if (target.Error)
    throw StoreError("nelze zapsat zálohu " + targetPath + ": " +
                     SystemErrorTextUtf8(target.Error));
  if (target.Old &&
      (SameFile(*target.Old, databasePath) || SameFile(*target.Old, databasePath + "-wal") ||
       SameFile(*target.Old, databasePath + "-shm")))
    throw StoreError("záloha " + targetPath + " by přepsala samotnou databázi rally");
  const std::string image = BackupImage(databasePath);
  if (const int error = WriteFileAtomically(target, image, WriteDurability::ToDisk))
    throw StoreError("nelze zapsat zálohu " + targetPath + ": " + SystemErrorTextUtf8(error));
}

}  // namespace rally::web
