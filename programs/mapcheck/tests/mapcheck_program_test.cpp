// The real mapcheck binary: exit statuses and the streams it writes.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "common/tests/test_support.h"

namespace rally {
namespace {

using testing::MakeStation;
using testing::MakeTable;
using testing::RunProgram;
using testing::TempDir;

constexpr std::size_t V = 3, Z = 7;

// A and B link to each other with the same 12 km, so the checker finds nothing to report.
std::string MutualMap() {
  return testing::MapFileBytes(
      MakeTable({MakeStation("A", {{V, 2, 12}}), MakeStation("B", {{Z, 1, 12}})}));
}

TEST(MapcheckProgramTest, ChecksAMapAndStopsOnAMissingOne) {
  TempDir dir;
  testing::WriteFileBytes(dir.File("ok.map"), MutualMap());
  const auto ok = RunProgram(MAPCHECK_PATH, dir.Path(), "ok.map\n");
  EXPECT_EQ(ok.ExitStatus, 0);
  EXPECT_EQ(ok.Out, "Nazev datoveho souboru: Vše je v pořádku.\n");
  EXPECT_EQ(ok.Err, "");

  // The exit status equals the error number in the message. 0005:0003 is the place
  // mapcheck_run.cpp assigns to opening the map.
  const auto missing = RunProgram(MAPCHECK_PATH, dir.Path(), "missing.map\n");
  EXPECT_EQ(missing.ExitStatus, 2);
  EXPECT_EQ(missing.Out, "Nazev datoveho souboru: ");
  EXPECT_EQ(missing.Err, "Runtime error 002 at 0005:0003.\n");

  // Input that ends at once counts as an empty answer: status 0 and no message.
  const auto empty = RunProgram(MAPCHECK_PATH, dir.Path(), "");
  EXPECT_EQ(empty.ExitStatus, 0);
  EXPECT_EQ(empty.Out, "Nazev datoveho souboru: ");
}

TEST(MapcheckProgramTest, ConsoleReadOrWriteErrorIsTheStop) {
  TempDir dir;
  testing::WriteFileBytes(dir.File("ok.map"), MutualMap());
  // /dev/full can be opened but refuses the bytes, so the error shows when the output is flushed.
  // The test leaves the place after "at" open.
  const auto run = RunProgram(MAPCHECK_PATH, dir.Path(), "ok.map\n", {.StdoutPath = "/dev/full"});
  EXPECT_EQ(run.ExitStatus, 101);
  EXPECT_NE(run.Err.find("Runtime error 101 at "), std::string::npos) << run.Err;

  // A folder as standard input cannot be read: no answer, not an empty one.
  const auto unreadable = RunProgram(MAPCHECK_PATH, dir.Path(), "", {.StdinPath = dir.Path()});
  // Depends on main unsyncing the streams: otherwise the failed read would pass for the end of
  // input and give status 0.
  EXPECT_EQ(unreadable.ExitStatus, 100);
  EXPECT_EQ(unreadable.Out, "Nazev datoveho souboru: ");
  EXPECT_EQ(unreadable.Err, "Runtime error 100 at 0005:0002.\n");
}

TEST(MapcheckProgramTest, ReadsAWriteProtectedMapButStopsOnAnUnreadableOne) {
  TempDir dir;
  testing::WriteFileBytes(dir.File("ok.map"), MutualMap());
  ::chmod(dir.File("ok.map").c_str(), 0444);
  // Root may read a file whatever its mode bits say, so without Unprivileged the mode 0 case below
  // could still open the map.
  const testing::RunOptions asNobody{.StdoutPath = {}, .Unprivileged = true};
  // Mode 0444 forbids writing, so this run succeeds only if the map is opened just for reading.
  const auto run = RunProgram(MAPCHECK_PATH, dir.Path(), "ok.map\n", asNobody);
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.Out, "Nazev datoveho souboru: Vše je v pořádku.\n");

  ::chmod(dir.File("ok.map").c_str(), 0);
  const auto denied = RunProgram(MAPCHECK_PATH, dir.Path(), "ok.map\n", asNobody);
  EXPECT_EQ(denied.ExitStatus, 5);
  EXPECT_EQ(denied.Out, "Nazev datoveho souboru: ");
  EXPECT_EQ(denied.Err, "Runtime error 005 at 0005:0003.\n");
}

}  // namespace
}  // namespace rally
