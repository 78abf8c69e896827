/*
 * Runs the station list in-process on string streams, so that the status, the prompt and the error
 * text can be compared exactly. Each test builds a map in a temporary folder, passes its path as
 * the typed answer and names the list file itself. Most checks concern failure: whichever step
 * stops the run, an earlier list must keep its bytes, and no new one may appear. The write failure
 * needs a process limit and therefore runs in a child process.
 */
#include "programs/stationlist/stationlist_run.h"

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

#include "common/kamenicky.h"
#include "common/tests/test_support.h"

namespace rally {
namespace {

using testing::MakeStation;
using testing::MakeTable;
using testing::ReadFileBytes;
using testing::TempDir;
using testing::WriteFileBytes;

constexpr const char* kPrompt = "Nazev souboru: ";

struct RunOutcome {
  int Status;
  std::string Out;
  std::string Err;
};

// The input is the whole of standard input, line end included; an empty string stands for input
// that ends before any answer.
RunOutcome RunWith(const std::string& input, const std::string& listPath) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = RunStationList(in, out, err, listPath);
  return {status, out.str(), err.str()};
}

TEST(RunStationListTest, WritesTheListAndOnlyThePrompt) {
  TempDir dir;
  const std::string list = dir.File("stanice.txt");
  // Longer than the new list, so that writing over it without cutting it off would leave a visible
  // tail.
  WriteFileBytes(list, "old contents that are longer than the new list\r\n");
  WriteFileBytes(dir.File("map"), testing::MapFileBytes(MakeTable({
                                      MakeStation("Pečky"_kam),
                                      MakeStation("Kolín"_kam),
                                  })));
  // The answer ends in CR LF here; a carriage return kept in the name would make the map
  // impossible to find.
  const RunOutcome run = RunWith(dir.File("map") + "\r\n", list);
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, kPrompt);
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(ReadFileBytes(list), "  2 Kolín\r\n  1 Pečky\r\n"_kam);
}

TEST(RunStationListTest, UnreadableMapLeavesTheOldListAlone) {
  TempDir dir;
  const std::string list = dir.File("stanice.txt");
  WriteFileBytes(list, "old");
  const RunOutcome missing = RunWith(dir.File("missing") + "\n", list);
  EXPECT_EQ(missing.Status, 2);
  EXPECT_EQ(missing.Out, kPrompt);
  EXPECT_EQ(missing.Err, "Runtime error 002 at 0006:0003.\n");
  EXPECT_EQ(ReadFileBytes(list), "old");

  // An empty answer is a name like any other, and no file has it.
  EXPECT_EQ(RunWith("", list).Status, 2);

  const std::string big = dir.File("big");
  WriteFileBytes(big, "");
  // Gives 65536 * 64 = 4194304 bytes without writing them: 65536 records of 64 bytes, one more
  // than the 65535 stations the message allows.
  ASSERT_EQ(::truncate(big.c_str(), 65536 * 64), 0);
  const RunOutcome tooMany = RunWith(big + "\n", list);
  EXPECT_EQ(tooMany.Status, 1);
  EXPECT_EQ(tooMany.Err, "Mapa má víc než 65535 stanic, nelze ji zpracovat.\n");
  EXPECT_EQ(ReadFileBytes(list), "old");

  // The same refusal where no list exists yet: it must not leave an empty one behind.
  TempDir fresh;
  EXPECT_EQ(RunWith(big + "\n", fresh.File("stanice.txt")).Status, 1);
  EXPECT_FALSE(testing::PathExists(fresh.File("stanice.txt")));
}

TEST(RunStationListTest, ListFileThatCannotBeCreatedOrWrittenStops) {
  TempDir dir;
  WriteFileBytes(dir.File("map"), testing::MapFileBytes(MakeTable({MakeStation("A")})));
  // A missing parent folder gives 3, whereas a list path that is itself a folder gives 5 below.
  const RunOutcome noFolder = RunWith(dir.File("map") + "\n", dir.File("none/stanice.txt"));
  EXPECT_EQ(noFolder.Status, 3);
  EXPECT_EQ(noFolder.Err, "Runtime error 003 at 0006:0004.\n");
  EXPECT_EQ(RunWith(dir.File("map") + "\n", dir.Path()).Status, 5);

  // Each line takes 3 + 1 + 7 + 2 = 13 bytes, so 200 stations need 2600 bytes, well past the limit
  // of 1000 set below.
  std::vector<StationRecord> many(200, MakeStation("Station"));
  WriteFileBytes(dir.File("many"), testing::MapFileBytes(MakeTable(many)));
  WriteFileBytes(dir.File("stanice.txt"), "  1 Old\r\n");
  // The limit is set as the hard one too, which an ordinary process cannot raise again, so it is
  // confined to a child.
  const int status = testing::RunInChild([&] {
    // By default the signal would end the child at the limit; ignored, it lets the write fail with
    // an error the program can report.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1000, 1000};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
    const RunOutcome run = RunWith(dir.File("many") + "\n", dir.File("stanice.txt"));
    // 10 and 11 are the test's own codes, for a limit that could not be set and for a wrong
    // message; neither can pass for the expected 101.
    return run.Err == "Runtime error 101 at 0006:0005.\n" ? run.Status : 11;
  });
  EXPECT_EQ(status, 101);
  // The old list stays whole and nothing is left beside it.
  EXPECT_EQ(ReadFileBytes(dir.File("stanice.txt")), "  1 Old\r\n");
  EXPECT_EQ(testing::FolderEntries(dir.Path()),
            (std::vector<std::string>{"many", "map", "stanice.txt"}));
}

}  // namespace
}  // namespace rally
