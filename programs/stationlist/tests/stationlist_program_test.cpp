// The real stationlist binary: "stanice.txt" in the current folder, exit
// statuses, and a write-protected map or list.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "common/tests/test_support.h"

namespace rally {
namespace {

using testing::MakeStation;
using testing::MakeTable;
using testing::ReadFileBytes;
using testing::RunProgram;
using testing::TempDir;
using testing::WriteFileBytes;

// Map order gives the numbers: Zlin is station 1 and Brno station 2. The names stand against their
// alphabetical order, so a list left in map order would fail the comparison.
std::string SmallMap() {
  return testing::MapFileBytes(MakeTable({MakeStation("Zlin"), MakeStation("Brno")}));
}

TEST(StationlistProgramTest, WritesStaniceTxtInTheCurrentFolder) {
  TempDir dir;
  WriteFileBytes(dir.File("small.map"), SmallMap());
  const auto run = RunProgram(STATIONLIST_PATH, dir.Path(), "small.map\n");
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.Out, "Nazev souboru: ");
  EXPECT_EQ(run.Err, "");
  // Sorted by name while each station keeps its map number, right-aligned in three columns: Brno
  // comes first but is still 2.
  EXPECT_EQ(ReadFileBytes(dir.File("stanice.txt")), "  2 Brno\r\n  1 Zlin\r\n");
}

TEST(StationlistProgramTest, MissingMapOrUnreadableInputCreatesNoList) {
  TempDir dir;
  const auto run = RunProgram(STATIONLIST_PATH, dir.Path(), "missing.map\n");
  // The exit status repeats the number in the message, here 2. The last part of the place tells
  // the steps apart: 0003 for opening the map, 0002 for reading the name, 0004 for creating the
  // list.
  EXPECT_EQ(run.ExitStatus, 2);
  EXPECT_EQ(run.Err, "Runtime error 002 at 0006:0003.\n");
  EXPECT_FALSE(testing::PathExists(dir.File("stanice.txt")));

  // Standard input that cannot be read is no empty name to pass on.
  const auto unreadable = RunProgram(STATIONLIST_PATH, dir.Path(), "", {.StdinPath = dir.Path()});
  // The folder given as standard input can be opened but not read, so the run stops before any map
  // is looked for.
  EXPECT_EQ(unreadable.ExitStatus, 100);
  EXPECT_EQ(unreadable.Err, "Runtime error 100 at 0006:0002.\n");
  EXPECT_FALSE(testing::PathExists(dir.File("stanice.txt")));
}

TEST(StationlistProgramTest, ReadsAWriteProtectedMapButNotIntoAWriteProtectedList) {
  TempDir dir;
  ::chmod(dir.Path().c_str(), 0777);
  WriteFileBytes(dir.File("small.map"), SmallMap());
  ::chmod(dir.File("small.map").c_str(), 0444);
  // File modes do not hold back root, so the program runs without privileges here. That user can
  // create the list only because the folder was opened to everyone above.
  const testing::RunOptions asNobody{.StdoutPath = {}, .Unprivileged = true};
  const auto run = RunProgram(STATIONLIST_PATH, dir.Path(), "small.map\n", asNobody);
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(ReadFileBytes(dir.File("stanice.txt")), "  2 Brno\r\n  1 Zlin\r\n");

  ::chmod(dir.File("stanice.txt").c_str(), 0444);
  // The folder is still writable, so it is the mode of the list itself that has to stop this
  // second run.
  const auto locked = RunProgram(STATIONLIST_PATH, dir.Path(), "small.map\n", asNobody);
  EXPECT_EQ(locked.ExitStatus, 5);
  EXPECT_EQ(locked.Err, "Runtime error 005 at 0006:0004.\n");
}

}  // namespace
}  // namespace rally
