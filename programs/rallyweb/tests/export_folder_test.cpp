/*
 * Checks that an export writes a folder whole or not at all. WriteWholeFolder answers with an
 * empty string on success and with a message otherwise, so the tests look at that text and then at
 * the disk. Listing the parent folder as well shows that no half-made or temporary folder stays
 * behind.
 */
#include "programs/rallyweb/office_ops/export_folder.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "common/tests/test_support.h"

namespace rally::web {
namespace {

using rally::testing::FolderEntries;

// The last file lies in a subfolder, which the export has to create itself.
const std::vector<NamedFile> kFiles = {
    {"jana.trasa", "Jméno: Jana\n"}, {"vysledky.csv", "x"}, {"vyrazeni/petr.trasa", "y"}};

TEST(ExportFolder, AMissingOrEmptyFolderGetsEveryFile) {
  rally::testing::TempDir dir;
  ASSERT_EQ(mkdir(dir.File("prazdna").c_str(), 0755), 0);
  // One folder does not exist, one exists but is empty, and one is given with a trailing slash.
  for (const std::string name : {"nova", "prazdna", "nova2/"}) {
    EXPECT_EQ(WriteWholeFolder(dir.File(name), kFiles), "") << name;
    EXPECT_EQ(FolderEntries(dir.File(name)),
              (std::vector<std::string>{"jana.trasa", "vyrazeni", "vysledky.csv"}));
    EXPECT_EQ(dir.Read(std::string(name) + "/vyrazeni/petr.trasa"), "y");
    EXPECT_EQ(dir.Read(std::string(name) + "/jana.trasa"), "Jméno: Jana\n");
    struct stat info {};
    ASSERT_EQ(stat(dir.File(name).c_str(), &info), 0);
    EXPECT_NE(info.st_mode & S_IRGRP, 0u) << "as any new folder, not mkdtemp's 0700";
  }
  EXPECT_EQ(FolderEntries(dir.Path()), (std::vector<std::string>{"nova", "nova2", "prazdna"}));
}

TEST(ExportFolder, AFolderInUseOrAFileIsLeftAsItWas) {
  rally::testing::TempDir dir;
  ASSERT_EQ(mkdir(dir.File("plna").c_str(), 0755), 0);
  dir.Write("plna/jana.trasa", "moje");
  dir.Write("soubor", "data");
  EXPECT_NE(WriteWholeFolder(dir.File("plna"), kFiles).find("složka není prázdná"),
            std::string::npos);
  EXPECT_NE(WriteWholeFolder(dir.File("soubor"), kFiles).find("to není složka"), std::string::npos);
  // The parent folder is missing too, and it is not created, as the listing below shows.
  EXPECT_NE(WriteWholeFolder(dir.File("chybi/vyvoz"), kFiles), "");
  EXPECT_EQ(dir.Read("plna/jana.trasa"), "moje");
  EXPECT_EQ(FolderEntries(dir.File("plna")), std::vector<std::string>{"jana.trasa"});
  EXPECT_EQ(FolderEntries(dir.Path()), (std::vector<std::string>{"plna", "soubor"}));
}

TEST(ExportFolder, AFileThatCannotBeWrittenLeavesNoFolder) {
  rally::testing::TempDir dir;
  // The second path needs two levels of folders and fails; the first file, good by itself, must
  // not remain either.
  const std::vector<NamedFile> files = {{"jana.trasa", "x"}, {"slozka/podslozka/neni", "y"}};
  EXPECT_NE(WriteWholeFolder(dir.File("vyvoz"), files).find("nelze zapsat"), std::string::npos);
  EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{});
}

}  // namespace
}  // namespace rally::web
