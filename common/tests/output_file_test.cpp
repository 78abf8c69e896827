#include "common/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "common/tests/test_support.h"

namespace rally {
namespace {

using testing::FolderEntries;
using testing::ReadFileBytes;
using testing::RunInChild;
using testing::TempDir;
using testing::WriteFileBytes;

constexpr uid_t kNobody = 65534;

struct stat StatusOf(const std::string& name) {
  struct stat st {};
  ::lstat(name.c_str(), &st);
  return st;
}

TEST(WriteOutputFileTest, ALinkAtTheNameIsReplacedAndItsTargetLeftAlone) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("out"));
  WriteFileBytes(dir.File("target"), "theirs");
  ::chmod(dir.File("target").c_str(), 0666);
  std::filesystem::create_symlink(dir.File("target"), dir.File("out/report.txt"));
  std::filesystem::create_symlink(dir.File("nowhere/new"), dir.File("out/dangling.txt"));
  const int status = RunInChild([&] {
    ::umask(022);
    const InputFiles none;
    for (const char* name : {"out/report.txt", "out/dangling.txt"}) {
      const OutputWrite write =
          WriteOutputFile(dir.File(name), "ours", none, WriteDurability::ToSystem);
      if (write.Fault != OutputFault::None || !write.Written) return 10;
    }
    return 0;
  });
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ReadFileBytes(dir.File("target")), "theirs");
  EXPECT_FALSE(std::filesystem::exists(dir.File("nowhere")));
  for (const char* name : {"out/report.txt", "out/dangling.txt"}) {
    const struct stat st = StatusOf(dir.File(name));
    EXPECT_TRUE(S_ISREG(st.st_mode)) << name;
    EXPECT_EQ(st.st_mode & 07777, 0644u) << name;
    EXPECT_EQ(ReadFileBytes(dir.File(name)), "ours");
  }
  EXPECT_EQ(FolderEntries(dir.File("out")),
            (std::vector<std::string>{"dangling.txt", "report.txt"}));
}

TEST(WriteOutputFileTest, APipeOrAnInputIsRefusedAndLeftAsItWas) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0666), 0);
  WriteFileBytes(dir.File("route"), "input");
  InputFiles inputs;
  inputs.Add(dir.File("route"));
  // Opening the pipe for writing would wait for a reader for ever.
  const OutputWrite pipe =
      WriteOutputFile(dir.File("pipe"), "x", inputs, WriteDurability::ToSystem);
  EXPECT_EQ(pipe.Fault, OutputFault::NotAFile);
  EXPECT_TRUE(S_ISFIFO(StatusOf(dir.File("pipe")).st_mode));
  EXPECT_EQ(OutputFaultText(pipe, "pipe"),
            "pipe není obyčejný soubor (je to roura, zařízení nebo socket); nezapíšu do něj.");
  const OutputWrite input =
      WriteOutputFile(dir.File("route"), "x", inputs, WriteDurability::ToSystem);
  EXPECT_EQ(input.Fault, OutputFault::Input);
  EXPECT_EQ(ReadFileBytes(dir.File("route")), "input");
  EXPECT_EQ(WriteOutputFile("/dev/null", "x", inputs, WriteDurability::ToSystem).Fault,
            OutputFault::NotAFile);
  EXPECT_EQ(FolderEntries(dir.Path()), (std::vector<std::string>{"pipe", "route"}));
}

// A file planted under the name keeps neither its owner nor its mode, so
// its planter cannot edit what the run wrote.
TEST(WriteOutputFileTest, APlantedFileIsReplacedByOneOfTheRunnersOwn) {
  if (!testing::RunningAsRoot()) GTEST_SKIP() << "needs root to plant another user's file";
  TempDir dir;
  WriteFileBytes(dir.File("standings.csv"), "planted");
  ASSERT_EQ(::chown(dir.File("standings.csv").c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(::chmod(dir.File("standings.csv").c_str(), 0666), 0);
  const int status = RunInChild([&] {
    ::umask(022);
    return static_cast<int>(
        WriteOutputFile(dir.File("standings.csv"), "ours", InputFiles(), WriteDurability::ToSystem)
            .Fault);
  });
  ASSERT_EQ(status, 0);
  const struct stat st = StatusOf(dir.File("standings.csv"));
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
  EXPECT_EQ(ReadFileBytes(dir.File("standings.csv")), "ours");
}

// In a shared folder (mode 1777) another user's link may not be replaced:
// the run says so, and writes nothing through it.
TEST(WriteOutputFileTest, AnotherUsersLinkInASharedFolderIsRefused) {
  if (!testing::RunningAsRoot()) GTEST_SKIP() << "needs root to run as two users";
  TempDir dir;
  std::filesystem::create_directory(dir.File("shared"));
  ASSERT_EQ(::chmod(dir.File("shared").c_str(), 01777), 0);
  WriteFileBytes(dir.File("target"), "theirs");
  ::chmod(dir.File("target").c_str(), 0666);
  std::filesystem::create_symlink(dir.File("target"), dir.File("shared/report.txt"));
  const int status = RunInChild([&] {
    if (!testing::DropPrivileges()) return 90;
    const OutputWrite write = WriteOutputFile(dir.File("shared/report.txt"), "ours", InputFiles(),
                                              WriteDurability::ToSystem);
    return static_cast<int>(write.Fault);
  });
  EXPECT_EQ(status, static_cast<int>(OutputFault::OthersEntry));
  EXPECT_EQ(ReadFileBytes(dir.File("target")), "theirs");
  EXPECT_TRUE(S_ISLNK(StatusOf(dir.File("shared/report.txt")).st_mode));
  EXPECT_EQ(FolderEntries(dir.File("shared")), std::vector<std::string>{"report.txt"});
}

}  // namespace
}  // namespace rally
