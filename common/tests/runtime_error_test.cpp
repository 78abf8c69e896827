/*
 * Checks the text and exit code of a run-time error stop, the exception that carries its code and
 * place, and the mapping from errno to stop codes.
 */
#include "common/runtime_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>

#include "common/tests/test_support.h"

namespace rally {
namespace {

TEST(RuntimeErrorTest, LineHasThreeDigitsAndTwoHexGroups) {
  const RuntimeError error(2, {0x0001, 0x00AB});
  EXPECT_STREQ(error.what(), "Runtime error 002 at 0001:00AB.");
  std::ostringstream err;
  EXPECT_EQ(ReportRuntimeError(RuntimeError(203, {0xBEEF, 0x0C00}), err), 203);
  EXPECT_EQ(err.str(), "Runtime error 203 at BEEF:0C00.\n");
}

TEST(RuntimeErrorTest, RaiseThrowsTheCodeAndPlace) {
  try {
    RaiseRuntimeError(kErrorDiskWrite, {3, 4});
    FAIL() << "no throw";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Code(), 101);
    EXPECT_EQ(e.Place().Module, 3);
    EXPECT_EQ(e.Place().Site, 4);
  }
}

TEST(RuntimeErrorTest, OpenErrorCodes) {
  EXPECT_EQ(OpenErrorCode(ENOENT), 2);
  EXPECT_EQ(OpenErrorCode(ENOTDIR), 3);
  EXPECT_EQ(OpenErrorCode(EACCES), 5);
  EXPECT_EQ(OpenErrorCode(EISDIR), 5);
  EXPECT_EQ(OpenErrorCode(EMFILE), 4);

  testing::TempDir dir;
  // ENOENT alone cannot tell a missing file from a missing folder, so a given name decides: 2 when
  // its folder exists, 3 when it does not. A bare name and one directly under the root both count
  // as having a folder.
  EXPECT_EQ(OpenErrorCode(ENOENT, "missing"), 2);
  EXPECT_EQ(OpenErrorCode(ENOENT, dir.File("missing")), 2);
  EXPECT_EQ(OpenErrorCode(ENOENT, dir.File("no-folder/missing")), 3);
  EXPECT_EQ(OpenErrorCode(ENOENT, "/missing"), 2);
  // Only ENOENT is refined by the name: a denied access stays 5 even though this folder is
  // missing.
  EXPECT_EQ(OpenErrorCode(EACCES, dir.File("no-folder/x")), 5);
}

}  // namespace
}  // namespace rally
