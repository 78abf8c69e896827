/*
 * Checks the store of a rally on a real database file. The fixture creates the file with known
 * settings, then the tests open it by path, as a restarted server would. They cover what survives
 * a reopen, how a changed route is kept beside its older text, and when opening or creating must
 * fail. Creating and opening are separate steps: the first wants no file there, the second wants
 * one with a schema it knows.
 */
#include "programs/rallyweb/store/rally_store.h"

#include <gtest/gtest.h>

#include "common/tests/test_support.h"

namespace rally::web {
namespace {

class RallyStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RallySettings settings;
    settings.Title = "Rallye <Praha>";
    settings.Deadline = 1800000000;
    settings.PasswordHash = "$argon2id$...";
    // The length is given because the bytes begin with a zero, at which a plain C string would
    // end. It proves that the map is stored as binary.
    settings.MapBytes = std::string("\0\1\2mapa", 7);
    settings.MapName = "mapa.map";
    RallyStore::Create(path_, settings);
  }

  // Declared before path_, whose initialiser calls it.
  rally::testing::TempDir dir_;
  std::string path_ = dir_.File("rally.sqlite");
};

TEST_F(RallyStoreTest, KeepsTheSettingsAndRefusesToMakeTheDatabaseTwice) {
  RallyStore store(path_);
  const RallySettings settings = store.Settings();
  EXPECT_EQ(settings.Title, "Rallye <Praha>");
  EXPECT_EQ(settings.Deadline, 1800000000);
  EXPECT_EQ(settings.MapBytes, std::string("\0\1\2mapa", 7));
  EXPECT_EQ(settings.MapName, "mapa.map");
  // A second creation must fail and not overwrite a rally that already has routes.
  EXPECT_THROW(RallyStore::Create(path_, settings), StoreError);
  EXPECT_THROW(RallyStore(dir_.File("missing.sqlite")), StoreError);
}

TEST_F(RallyStoreTest, AChangedRouteIsANewVersionAndTheOldOnesStay) {
  {
    RallyStore store(path_);
    store.AddRoute("hash-a", "Jméno: A\n", "a@b.cz", {"127.0.0.1", 100});
    store.AddRoute("hash-b", "Jméno: B\n", "", {"127.0.0.1", 101});
    EXPECT_TRUE(store.ReplaceRoute("hash-a", "Jméno: A2\n", "", {"127.0.0.2", 102}));
    // An unknown hash changes nothing and adds no route, as the lookup of hash-c below confirms.
    EXPECT_FALSE(store.ReplaceRoute("hash-c", "Jméno: C\n", "", {"127.0.0.2", 103}));
  }
  RallyStore store(path_);  // what was committed is there after a reopen
  const auto a = store.FindRoute("hash-a");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Text, "Jméno: A2\n");
  EXPECT_EQ(a->Version, 2);
  EXPECT_EQ(a->SentAt, 102);
  EXPECT_EQ(store.FindRoute("hash-b")->Text, "Jméno: B\n");
  EXPECT_FALSE(store.FindRoute("hash-c"));
  // Two routes sent and one replaced make three versions. The first is hash-a's original text,
  // still with the email that its replacement left empty.
  const auto versions = store.AllVersions();
  ASSERT_EQ(versions.size(), 3u);
  EXPECT_EQ(versions[0].Text, "Jméno: A\n");
  EXPECT_EQ(versions[0].Email, "a@b.cz");
}

TEST_F(RallyStoreTest, IsInWriteAheadModeAndRecordsItsSchema) {
  RallyStore store(path_);
  Database db(path_, Database::Mode::OpenExisting);
  Statement mode = db.Prepare("PRAGMA journal_mode");
  ASSERT_TRUE(mode.Step());
  EXPECT_EQ(mode.Text(0), "wal");
  Statement version = db.Prepare("PRAGMA user_version");
  ASSERT_TRUE(version.Step());
  EXPECT_EQ(version.Integer(0), 2);
  // Written through the second connection while the first store is still open, so only the
  // constructor called next meets the new number.
  db.Execute("PRAGMA user_version = 99");
  EXPECT_THROW(RallyStore{path_}, StoreError) << "a newer schema is not opened";
}

}  // namespace
}  // namespace rally::web
