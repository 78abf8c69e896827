/*
 * Runs the map checker inside the test process, with string streams in place of the console.
 * RunWith feeds it the typed input and returns the exit status with both outputs; the tests write
 * small map files to a temporary folder and compare the results exactly, including the prompt that
 * precedes each report.
 */
#include "programs/mapcheck/mapcheck_run.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/kamenicky.h"
#include "common/tests/test_support.h"

namespace rally {
namespace {

using testing::MakeStation;
using testing::MakeTable;
using testing::TempDir;

constexpr const char* kPrompt = "Nazev datoveho souboru: ";
constexpr std::size_t V = 3, Z = 7;

struct RunOutcome {
  int Status;
  std::string Out;
  std::string Err;
};

RunOutcome RunWith(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = RunMapCheck(in, out, err);
  return {status, out.str(), err.str()};
}

TEST(RunMapCheckTest, EmptyAnswerEndsAtOnce) {
  // The end of input, a bare line end and a carriage return with a line end all count as an empty
  // answer.
  for (const char* input : {"", "\n", "\r\n"}) {
    const RunOutcome run = RunWith(input);
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, kPrompt);
    EXPECT_EQ(run.Err, "");
  }
}

TEST(RunMapCheckTest, ReportFollowsThePromptOnItsLine) {
  TempDir dir;
  testing::WriteFileBytes(dir.File("empty.map"), "");
  // The links are mutual but say 12 km one way and 13 back, so the pair is reported, once.
  testing::WriteFileBytes(dir.File("bad.map"), testing::MapFileBytes(MakeTable({
                                                   MakeStation("Kolín"_kam, {{V, 2, 12}}),
                                                   MakeStation("Pečky"_kam, {{Z, 1, 13}}),
                                               })));
  EXPECT_EQ(RunWith(dir.File("empty.map") + "\n").Out,
            std::string(kPrompt) + "Vše je v pořádku.\n");
  // The carriage return is not part of the name, and the second line is not read as another map.
  const RunOutcome run = RunWith(dir.File("bad.map") + "\r\nignored\n");
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, std::string(kPrompt) + "Došlo k 1 chybám:\nKolín     ...     Pečky\n");
}

TEST(RunMapCheckTest, OnlyTheFirst255CharactersOfTheAnswerCount) {
  TempDir dir;
  // Path, slash and filler make 255 characters: a folder path of 20, for example, takes 234
  // letters. The tail typed after them must be dropped for the file to be found.
  const std::string name = dir.File(std::string(255 - dir.Path().size() - 1, 'm'));
  ASSERT_EQ(name.size(), 255u);
  testing::WriteFileBytes(name, "");
  EXPECT_EQ(RunWith(name + "tail-that-does-not-count\n").Out,
            std::string(kPrompt) + "Vše je v pořádku.\n");
}

// The statuses tell the causes apart: 2 for a missing file, 3 for a missing folder, 5 for a folder
// given as the map.
TEST(RunMapCheckTest, OpenFailureIsTheRunTimeErrorStop) {
  TempDir dir;
  const RunOutcome missing = RunWith(dir.File("missing.map") + "\n");
  EXPECT_EQ(missing.Status, 2);
  EXPECT_EQ(missing.Out, kPrompt);
  EXPECT_EQ(missing.Err, "Runtime error 002 at 0005:0003.\n");

  const RunOutcome noFolder = RunWith(dir.File("none/missing.map") + "\n");
  EXPECT_EQ(noFolder.Status, 3);
  EXPECT_EQ(noFolder.Err, "Runtime error 003 at 0005:0003.\n");

  const RunOutcome folder = RunWith(dir.Path() + "\n");
  EXPECT_EQ(folder.Status, 5);
  EXPECT_EQ(folder.Out, kPrompt);
}

TEST(RunMapCheckTest, MapTooLargeToNumberIsRefused) {
  TempDir dir;
  const std::string big = dir.File("big.map");
  testing::WriteFileBytes(big, "");
  // 65536 records of 64 bytes, one station more than the 65535 allowed. truncate extends the empty
  // file to that size without writing the data.
  ASSERT_EQ(::truncate(big.c_str(), 65536 * 64), 0);
  const RunOutcome run = RunWith(big + "\n");
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Out, kPrompt);
  EXPECT_EQ(run.Err, "Mapa má víc než 65535 stanic, nelze ji zpracovat.\n");
}

}  // namespace
}  // namespace rally
