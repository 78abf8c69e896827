/*
 * Checks that a rally's database can be copied while it is in use, either straight to a file with
 * BackupDatabase or as bytes in memory with BackupImage. The fixture keeps a store open on the
 * source throughout, so the copies are taken beside a live connection. The copies are then opened
 * as databases of their own and their rows counted. The refusals are checked from the other side:
 * the source or an older copy must be left as it was.
 */
#include "programs/rallyweb/store/online_backup.h"

#include <unistd.h>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "common/tests/test_support.h"
#include "programs/rallyweb/store/rally_store.h"
#include "programs/rallyweb/store/sqlite.h"

namespace rally::web {
namespace {

class OnlineBackupTest : public ::testing::Test {
 protected:
  OnlineBackupTest() {
    RallySettings settings;
    settings.Title = "Záloha";
    settings.MapBytes = std::string(64, 'x');
    RallyStore::Create(database_, settings);
    store_ = std::make_unique<RallyStore>(database_);
  }

  void Add(int k) {
    store_->AddRoute("hash" + std::to_string(k), "Jméno: " + std::to_string(k) + "\n", "",
                     {"127.0.0.1", k});
  }

  // A table's name can't be bound as a parameter, so it is joined into the SQL. Pass only fixed
  // names.
  static std::int64_t Count(Database& db, const std::string& table) {
    Statement count = db.Prepare("SELECT COUNT(*) FROM " + table);
    count.Step();
    return count.Integer(0);
  }

  // The order of the members matters: database_ is built from dir_, and store_, declared last, is
  // destroyed first, closing the database before its folder goes.
  rally::testing::TempDir dir_;
  std::string database_ = dir_.File("rally.sqlite");
  std::unique_ptr<RallyStore> store_;
};

TEST_F(OnlineBackupTest, TheCopyIsOneSoundFileWithEveryCommit) {
  for (int k = 0; k < 5; ++k) Add(k);
  const std::string copy = dir_.File("kopie.sqlite");
  BackupDatabase(database_, copy);
  const std::string bytes = rally::testing::ReadFileBytes(copy);
  ASSERT_GT(bytes.size(), 100u);
  EXPECT_EQ(bytes[18], 1);  // no log needed beside it
  EXPECT_EQ(bytes[19], 1);
  Database opened(copy, Database::Mode::OpenExisting);
  EXPECT_EQ(Count(opened, "versions"), 5);
  EXPECT_EQ(RallyStore(copy).Settings().Title, "Záloha");
}

TEST_F(OnlineBackupTest, ACopyTakenWhileAnotherConnectionWritesHoldsWholeCommits) {
  std::atomic<int> committed = 0;
  std::thread writer([&] {
    for (int k = 0; k < 200; ++k) {
      Add(k);
      committed = k + 1;
    }
  });
  int rounds = 0;
  // Runs until the writer has counted all 200 commits, and for at least five rounds even if it
  // finishes early.
  for (; committed < 200 || rounds < 5; ++rounds) {
    // The counter is read on both sides of the copy to bound what it may hold. With 10 before and
    // 14 after, the copy must have from 10 to 15 versions.
    const int before = committed;
    const std::string image = BackupImage(database_);
    const int after = committed;
    const std::string copy = dir_.File("kopie.sqlite");
    rally::testing::WriteFileBytes(copy, image);
    Database opened(copy, Database::Mode::OpenExisting);
    const std::int64_t versions = Count(opened, "versions");
    EXPECT_GE(versions, before);
    EXPECT_LE(versions, after + 1);  // one may commit before `committed` counts it
    // A participant and its first version come in one transaction.
    EXPECT_EQ(Count(opened, "participants"), versions);
  }
  writer.join();
  EXPECT_GT(rounds, 5);
}

TEST_F(OnlineBackupTest, NeverOverTheDatabaseItself) {
  Add(1);
  const std::string before = rally::testing::ReadFileBytes(database_);
  const std::string link = dir_.File("odkaz.sqlite");
  ASSERT_EQ(symlink(database_.c_str(), link.c_str()), 0);
  // The same database by its path, through a symbolic link, and its write-ahead log. Comparing
  // path strings alone would miss the link.
  for (const std::string& target : {database_, link, database_ + "-wal"}) {
    try {
      BackupDatabase(database_, target);
      ADD_FAILURE() << target << " was written";
    } catch (const StoreError& error) {
      EXPECT_NE(std::string(error.what()).find("by přepsala samotnou databázi"), std::string::npos)
          << error.what();
    }
  }
  EXPECT_EQ(rally::testing::ReadFileBytes(database_), before);
  EXPECT_EQ(store_->AllVersions().size(), 1u);
}

TEST_F(OnlineBackupTest, AFailedWriteLeavesTheOldCopyAsItWas) {
  const std::string copy = dir_.Write("kopie.sqlite", "stará záloha");
  EXPECT_THROW(BackupDatabase(database_, dir_.File("chybi/kopie.sqlite")), StoreError);
  EXPECT_THROW(BackupDatabase(dir_.File("neni.sqlite"), copy), StoreError);
  EXPECT_EQ(rally::testing::ReadFileBytes(copy), "stará záloha");
  // The exact listing shows that no half-written file stayed behind and that the missing source
  // wasn't created. The -shm and -wal files belong to the open store_.
  EXPECT_EQ(rally::testing::FolderEntries(dir_.Path()),
            (std::vector<std::string>{"kopie.sqlite", "rally.sqlite", "rally.sqlite-shm",
                                      "rally.sqlite-wal"}));
}

}  // namespace
}  // namespace rally::web
