#include "common/atomic_file.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include "common/tests/test_support.h"

namespace rally {
namespace {

using testing::FolderEntries;
using testing::ReadFileBytes;
using testing::RunInChild;
using testing::TempDir;
using testing::WriteFileBytes;

using Names = std::vector<std::string>;

TEST(WriteFileAtomicallyTest, ANewFileGetsTheUmasksPermissionsAndTheExactBytes) {
  TempDir dir;
  const std::string name = dir.File("report.txt");
  const std::string bytes("line\r\n\0\xff", 8);
  const int status = RunInChild([&] {
    ::umask(027);
    return WriteFileAtomically(name, bytes);
  });
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ReadFileBytes(name), bytes);
  struct stat st;
  ASSERT_EQ(::stat(name.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(FolderEntries(dir.Path()), Names{"report.txt"});
}

// Names that cannot be written give the errno and leave everything as it was.
TEST(WriteFileAtomicallyTest, RefusedNames) {
  TempDir dir;
  WriteFileBytes(dir.File("old"), "old");
  struct Case {
    std::string Name;
    int Errno;
  };
  const Case cases[] = {
      {dir.Path(), EISDIR},
      {dir.File("no/such"), ENOENT},
      {dir.File("old/below"), ENOTDIR},
      {"", ENOENT},
      {dir.File("old") + std::string(1, '\0') + "x", ENOENT},  // not the file named before the NUL
      {dir.File(std::string(NAME_MAX + 1, 'n')), ENAMETOOLONG},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WriteFileAtomically(c.Name, "new"), c.Errno) << c.Name;
    EXPECT_EQ(ReadFileBytes(dir.File("old")), "old");
    EXPECT_EQ(FolderEntries(dir.Path()), Names{"old"});
  }
}

TEST(WriteFileAtomicallyTest, ANameOfTheLongestLengthLeavesNoTemporaryFile) {
  TempDir dir;
  const std::string longest(NAME_MAX, 'n');
  ASSERT_EQ(WriteFileAtomically(dir.File(longest), "new"), 0);
  ASSERT_EQ(WriteFileAtomically(dir.File(longest), "newer"), 0);
  EXPECT_EQ(ReadFileBytes(dir.File(longest)), "newer");
  EXPECT_EQ(FolderEntries(dir.Path()), Names{longest});
}

TEST(WriteFileAtomicallyTest, DevicesAreWrittenInPlace) {
  EXPECT_EQ(WriteFileAtomically("/dev/null", "bytes"), 0);
  EXPECT_EQ(WriteFileAtomically("/dev/full", "bytes"), ENOSPC);
}

// Under a size limit with SIGXFSZ ignored: neither a new file nor a
// replacement leaves anything behind, and the old file stays whole.
TEST(WriteFileAtomicallyTest, ASizeLimitLeavesTheOldFile) {
  TempDir dir;
  WriteFileBytes(dir.File("old"), "old");
  const int status = RunInChild([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100, 100};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
    const std::string big(1000, 'b');
    if (WriteFileAtomically(dir.File("new"), big) != EFBIG) return 11;
    if (WriteFileAtomically(dir.File("old"), big) != EFBIG) return 12;
    return 0;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadFileBytes(dir.File("old")), "old");
  EXPECT_EQ(FolderEntries(dir.Path()), Names{"old"});
}

// A disk too small for the new bytes: the old file stays whole, the room the
// failed write took is given back, and a smaller write then fits.
TEST(WriteFileAtomicallyTest, AFullDiskLeavesTheOldFile) {
  TempDir dir;
  const int status = RunInChild([&] {
    if (!testing::MountSmallDisk(dir.Path(), 64 * 1024)) return 77;
    const std::string name = dir.File("report.txt");
    const std::string old(40 * 1024, 'o');
    WriteFileBytes(name, old);
    if (WriteFileAtomically(name, std::string(48 * 1024, 'n')) != ENOSPC) return 11;
    if (ReadFileBytes(name) != old) return 12;
    if (FolderEntries(dir.Path()) != Names{"report.txt"}) return 13;
    if (WriteFileAtomically(name, std::string(16 * 1024, 's')) != 0) return 14;
    return ReadFileBytes(name) == std::string(16 * 1024, 's') ? 0 : 15;
  });
  if (status == 77) GTEST_SKIP() << "no tmpfs can be mounted here";
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace rally
