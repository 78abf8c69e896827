/*
 * Checks how backup file names are built from a time and which of them a rotation gives up. The
 * names carry the time zero-padded, largest unit first, so comparing them as strings compares the
 * times.
 */
#include "programs/rallyweb/office_ops/backup_rotation.h"

#include <gtest/gtest.h>

namespace rally::web {
namespace {

TEST(BackupRotation, NamesSortByTheTimeTheyWereTaken) {
  EXPECT_EQ(BackupFileName(1798965305), "rally-2027-01-03T08-35-05Z.sqlite");
  // Forty days on is 12 February, so the month has to outweigh the day in the comparison.
  EXPECT_LT(BackupFileName(1798965305), BackupFileName(1798965305 + 86400 * 40));
}

TEST(BackupRotation, OnlyTheOldestAutomaticBackupsGo) {
  const std::vector<std::string> names = {"rally-2027-01-03T08-35-05Z.sqlite",
                                          "rally-2027-01-02T23-00-00Z.sqlite",
                                          "moje-zaloha.sqlite",
                                          "rally-2027-01-03T09-35-05Z.sqlite",
                                          "rally-2027-01-03T09-35-05Z.sqlite.tmp",
                                          "rally-2027-01-0xT09-35-05Z.sqlite"};
  // Three names have the full pattern; keeping two gives up the one from 2 January at 23:00.
  EXPECT_EQ(BackupsToRemove(names, 2),
            (std::vector<std::string>{"rally-2027-01-02T23-00-00Z.sqlite"}));
  EXPECT_EQ(BackupsToRemove(names, 3), std::vector<std::string>{});
  EXPECT_EQ(BackupsToRemove(names, 1).size(), 2u);
}

}  // namespace
}  // namespace rally::web
