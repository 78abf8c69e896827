// The command line of export, backup and the serving's backups.
#include <gtest/gtest.h>

#include "programs/rallyweb/cli/command_line.h"

namespace rally::web {
namespace {

// A lone "-" is accepted as the backup's file and handed on as it is, while an argument such as
// "--force" is taken for an option and refused when unknown.
TEST(OfficeCommands, ExportAndBackupNameTwoPlaces) {
  const auto exported = ParseCommandLine({"export", "jaro", "vyvoz"});
  ASSERT_TRUE(exported.Chosen) << exported.Error;
  EXPECT_EQ(std::get<ExportOptions>(*exported.Chosen).Folder, "jaro");
  EXPECT_EQ(std::get<ExportOptions>(*exported.Chosen).OutputFolder, "vyvoz");
  const auto backup = ParseCommandLine({"backup", "jaro", "-"});
  ASSERT_TRUE(backup.Chosen) << backup.Error;
  EXPECT_EQ(std::get<BackupOptions>(*backup.Chosen).File, "-");

  // One place too few, one too many, and an unknown option. The messages are compared in full, so
  // a change of wording has to be made here as well.
  const std::pair<std::vector<std::string>, std::string> refused[] = {
      {{"export", "jaro"}, "export chce složku rally a výstupní složku."},
      {{"backup", "jaro", "a", "b"}, "backup chce složku rally a soubor zálohy."},
      {{"backup", "jaro", "--force", "a"}, "backup nezná --force."},
  };
  for (const auto& [args, error] : refused) {
    const auto parsed = ParseCommandLine(args);
    EXPECT_FALSE(parsed.Chosen);
    EXPECT_EQ(parsed.Error, error);
  }
}

// Without the option the interval is left empty, not zero, which means no backups; the number to
// keep has its default of 10 either way.
TEST(OfficeCommands, ServingBacksUpOnlyWhenAsked) {
  const auto plain = ParseCommandLine({"serve", "jaro"});
  ASSERT_TRUE(plain.Chosen);
  EXPECT_FALSE(std::get<ServeOptions>(*plain.Chosen).BackupEveryMinutes);
  EXPECT_EQ(std::get<ServeOptions>(*plain.Chosen).KeepBackups, 10u);

  const auto asked =
      ParseCommandLine({"serve", "jaro", "--backup-every", "30", "--keep-backups", "4"});
  ASSERT_TRUE(asked.Chosen) << asked.Error;
  EXPECT_EQ(std::get<ServeOptions>(*asked.Chosen).BackupEveryMinutes, 30u);
  EXPECT_EQ(std::get<ServeOptions>(*asked.Chosen).KeepBackups, 4u);

  // 525600 minutes are 365 days, so 525601 is one past the range. Zero, a negative number and
  // plain text all get the same message.
  for (const std::string value : {"0", "-1", "x", "525601"}) {
    const auto parsed = ParseCommandLine({"serve", "jaro", "--backup-every", value});
    EXPECT_FALSE(parsed.Chosen) << value;
    EXPECT_EQ(parsed.Error, "volba --backup-every chce celé číslo od 1 do 525600.");
  }
}

}  // namespace
}  // namespace rally::web
