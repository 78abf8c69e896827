// Automatic backups while the server runs: one each interval into the
// rally's backup folder, the newest few kept. A backup that fails is
// reported and the older ones stay.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace rally::web {

// Takes one line of Czech, without its end, from the schedule's thread.
using BackupLog = std::function<void(const std::string& line)>;

class BackupSchedule {
 public:
  // Starts its thread; the first backup comes one interval after the start.
  BackupSchedule(std::string databasePath, std::string backupFolder,
                 std::chrono::milliseconds interval, std::size_t keep, BackupLog log);
  // Stops the thread; a backup under way is finished first.
  ~BackupSchedule();
  BackupSchedule(const BackupSchedule&) = delete;
  BackupSchedule& operator=(const BackupSchedule&) = delete;

  // Backups written so far.
  std::size_t Made() const;

 private:
  void Run();
  void BackUp();

  const std::string databasePath_;
  const std::string backupFolder_;
  const std::chrono::milliseconds interval_;
  const std::size_t keep_;
  const BackupLog log_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::size_t made_ = 0;
  std::thread thread_;
};

}  // namespace rally::web
