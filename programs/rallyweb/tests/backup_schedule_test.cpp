/*
 * Runs the backup schedule against real files in a temporary folder. The schedule works on its own
 * thread, so the tests poll for its effects with WaitFor and collect its messages in a Log guarded
 * by a mutex. One test follows successful copies and their rotation, the other a database that
 * does not exist.
 */
#include "programs/rallyweb/office_ops/backup_schedule.h"

#include <mutex>

#include <gtest/gtest.h>

#include "common/tests/test_support.h"
#include "programs/rallyweb/store/rally_store.h"

namespace rally::web {
namespace {

using namespace std::chrono_literals;

// Asks the condition before looking at the clock, so it is tried at least once even when no time
// is given.
bool WaitFor(const std::function<bool()>& shown, std::chrono::seconds within) {
  const auto until = std::chrono::steady_clock::now() + within;
  while (!shown()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// What the schedule reported, from its thread.
class Log {
 public:
  // The returned function holds a pointer to this Log, so the Log must outlive the schedule that
  // calls it; the tests declare it before the schedule's block.
  BackupLog Sink() {
    return [this](const std::string& line) {
      const std::lock_guard lock(mutex_);
      lines_ += line + "\n";
    };
  }
  std::string Lines() {
    const std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  std::mutex mutex_;
  std::string lines_;
};

TEST(BackupSchedule, EachIntervalACopyAndOnlyTheNewestKept) {
  rally::testing::TempDir dir;
  const std::string database = dir.File("rally.sqlite");
  RallyStore::Create(database, {"Jaro", std::nullopt, "", "mapa", "mapa.map"});
  dir.Write("moje-zaloha.sqlite", "cizí");  // not the schedule's to remove
  Log log;
  {
    // Names are to the second: an interval over one gives each copy its own.
    const BackupSchedule schedule(database, dir.Path(), 1100ms, 1, log.Sink());
    // A second copy must be made before the rotation has anything to remove.
    ASSERT_TRUE(WaitFor([&] { return schedule.Made() >= 2; }, 10s)) << log.Lines();
  }
  const std::vector<std::string> entries = rally::testing::FolderEntries(dir.Path());
  std::vector<std::string> backups;
  for (const std::string& name : entries)
    if (name.starts_with("rally-")) backups.push_back(name);
  // At least two copies were made and the schedule was told to keep one.
  ASSERT_EQ(backups.size(), 1u) << ::testing::PrintToString(entries);
  EXPECT_EQ(RallyStore(dir.File(backups[0])).Settings().Title, "Jaro");
  EXPECT_EQ(dir.Read("moje-zaloha.sqlite"), "cizí");
  EXPECT_EQ(log.Lines(), "");
}

TEST(BackupSchedule, AFailedBackupIsReportedAndServingGoesOn) {
  rally::testing::TempDir dir;
  Log log;
  {
    const BackupSchedule schedule(dir.File("chybi.sqlite"), dir.File("zalohy"), 50ms, 3,
                                  log.Sink());
    ASSERT_TRUE(WaitFor([&] { return log.Lines().find("nezdařila") != std::string::npos; }, 10s));
    EXPECT_EQ(schedule.Made(), 0u);
  }
}

}  // namespace
}  // namespace rally::web
