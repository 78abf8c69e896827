/*
 * Runs a thread that sleeps for one interval, makes a backup, thins out the old ones and sleeps
 * again until the destructor stops it. The mutex guards stopping_ and made_; the settings are
 * const and are read without it.
 */
#include "programs/rallyweb/office_ops/backup_schedule.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "common/system_error_text.h"
#include "programs/rallyweb/office_ops/backup_rotation.h"
#include "programs/rallyweb/store/online_backup.h"
#include "programs/rallyweb/store/sqlite.h"
#include "rally/routes/printable_text.h"

namespace rally::web {

// thread_ is declared last, so the members that Run uses are initialised before the thread starts.
BackupSchedule::BackupSchedule(std::string databasePath, std::string backupFolder,
                               std::chrono::milliseconds interval, std::size_t keep, BackupLog log)
    : databasePath_(std::move(databasePath)),
      backupFolder_(std::move(backupFolder)),
      interval_(interval),
      keep_(keep),
      log_(std::move(log)),
      thread_([this] { Run(); }) {}

BackupSchedule::~BackupSchedule() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

std::size_t BackupSchedule::Made() const {
  const std::lock_guard lock(mutex_);
  return made_;
}

void BackupSchedule::Run() {
  std::unique_lock lock(mutex_);
  while (!wake_.wait_for(lock, interval_, [this] { return stopping_; })) {
    // Unlocked while the backup runs, so Made() and the destructor can take the mutex meanwhile;
    // the next interval counts from the end of this backup.
    lock.unlock();
    BackUp();
    lock.lock();
  }
}

void BackupSchedule::BackUp() {
  const std::string shownFolder = routes::PrintableText(backupFolder_);
  if (mkdir(backupFolder_.c_str(), 0700) != 0 && errno != EEXIST) {
    log_("nelze založit složku záloh " + shownFolder + ": " + SystemErrorTextUtf8(errno) + ".");
    return;
  }
  const std::string name = BackupFileName(std::time(nullptr));
  try {
    BackupDatabase(databasePath_, backupFolder_ + "/" + name);
  } catch (const StoreError& error) {
    log_("automatická záloha se nezdařila: " + std::string(error.what()) + ".");
    return;
  }
  // Reached only after a successful backup, so a failed one costs no older file. A listing cut
  // short by an error can only lead to fewer removals.
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(backupFolder_, error), end; !error && it != end;
       it.increment(error))
    names.push_back(it->path().filename().string());
  for (const std::string& old : BackupsToRemove(names, keep_))
    std::filesystem::remove(backupFolder_ + "/" + old, error);
  const std::lock_guard lock(mutex_);
  ++made_;
}

}  // namespace rally::web
