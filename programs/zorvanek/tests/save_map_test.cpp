/*
 * Drives the station dialog through saving a map and compares the file on disk byte by byte with
 * records encoded here. Each test queues keys and checks in Events, and they are played only once
 * the dialog runs, so a check inside Then sees the screen and the table at that point of the
 * script. Checks placed after the run see the final state.
 */
#include "programs/zorvanek/save_map.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/kamenicky.h"
#include "platform/framework/keys.h"
#include "programs/zorvanek/tests/editor_test_app.h"

namespace rally::editor::testing {
namespace {

using namespace rally::ui;

// A map whose records carry reserved bytes and, in station 1, a name that
// the test shortens, so that its old characters stay behind as leftovers.
std::vector<StationRecord> MapWithHiddenBytes() {
  StationRecord first = Station("Kolínek", "KOL", {{3, 2, 15}});
  first.Reserved = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  StationRecord second = Station("Pardubice", "PCE", {{7, 1, 15}});
  // The two records get different reserved bytes, so a save that cleared or swapped them would not
  // match.
  second.Reserved.fill(0xEE);
  return {first, second};
}

// Joins the records with nothing before, between or after them, which is the whole content
// expected of a saved file.
std::string Encoded(const std::vector<StationRecord>& stations) {
  std::string bytes;
  for (const StationRecord& record : stations) {
    const StationRecordBytes encoded = EncodeStationRecord(record);
    bytes.append(encoded.begin(), encoded.end());
  }
  return bytes;
}

using SaveMapTest = EditorTest;

TEST_F(SaveMapTest, WritesAfterTwoYesAnswersKeepingHiddenBytesAndOnlyWholeStations) {
  std::vector<StationRecord> map = MapWithHiddenBytes();
  // The extra "tail" is less than a whole record and must be gone after the save.
  WriteMap(map, "tail");
  // Station 1: the name shortened to "Ko".
  Events.Key(kbPgUp).Key(kbShiftTab).Key(kbShiftTab).Type("Ko").Alt('u');
  Events.Then([&] {
    EXPECT_TRUE(ScreenShows(" Dotaz "));
    EXPECT_TRUE(ScreenShows("Budu nahrávat obsah mapy na disk:"));
  });
  Events.Type("a").Then([&] {
    EXPECT_TRUE(ScreenShows(" Varování "));
    EXPECT_TRUE(ScreenShows("Mám přepsat soubor"));
    EXPECT_TRUE(ScreenShows("/map.dat"));  // the long name wraps before "   ???"
    EXPECT_TRUE(ScreenShows("???"));
  });
  Events.Type("a").Then([&] { EXPECT_NE(Dialog(), nullptr); });
  RunDialog();

  // Renaming the test's own copy leaves the same old characters behind the new name as the dialog
  // does, so the two encodings can be compared.
  map[0].SetName("Ko");
  const std::string expected = Encoded(map);
  EXPECT_EQ(MapBytes(), expected);
  // Length 2, then "Ko" and the old "línek" behind it.
  EXPECT_EQ(expected.substr(0, 8), "\x02Ko" + Utf8ToKamenicky("línek"));
}

TEST_F(SaveMapTest, AnyOtherAnswerWritesNothingButKeepsTheStationStored) {
  struct Case {
    const char* Answers;
    const char* Why;
  };
  const Case cases[] = {{"n", "no to the save"},
                        {"z", "cancel the save"},
                        {"an", "no to the overwrite"},
                        {"az", "cancel the overwrite"}};
  for (const Case& c : cases) {
    WriteMap(MapWithHiddenBytes(), "tail");
    // This includes "tail", so even a save that did no more than drop it would be noticed.
    const std::string before = MapBytes();
    Events.Key(kbShiftTab).Key(kbShiftTab).Type("Nové").Alt('u').Type(c.Answers);
    Events.Then([&] { EXPECT_NE(Dialog(), nullptr) << c.Why; });
    RunDialog();
    EXPECT_EQ(MapBytes(), before) << c.Why;
    // Records counts from 1, so this is the last station, the one the dialog opens on. Its new
    // name is in the table although the file is unchanged.
    EXPECT_EQ(State.Table.Records[2].Name(), Utf8ToKamenicky("Nové")) << c.Why;
  }
}

TEST_F(SaveMapTest, ANewFileIsWrittenWithoutTheOverwriteQuestion) {
  State.DataFileName = Folder.File("new.dat");
  State.Table.StationCount = 0;
  // A single "a" is enough, because no new.dat exists yet that could be overwritten.
  Events.Alt('n').Type("Praha").Alt('u').Type("a");
  EditStations(State);
  EXPECT_EQ(Folder.Read("new.dat"), Encoded({Station("Praha")}));
}

// Lets a test write at most `bytes` bytes to any file, without the signal.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error the
    // program can report, so this has to come before the limit is lowered.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    // Only the soft limit changes. The hard limit stays as it was, so the destructor may raise the
    // soft one again without special rights.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  // A copy would restore the limit and the signal handler a second time.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = SIG_DFL;
};

TEST_F(SaveMapTest, AFailedWriteLeavesTheOldFileAndTheStationsAndSaysWhy) {
  WriteMap(MapWithHiddenBytes());
  const std::string before = MapBytes();
  // The limit holds for the whole process, so it is set only just before the save and lifted as
  // soon as the error box is up. The variable must outlive RunDialog, as the queued steps refer to
  // it.
  std::optional<FileSizeLimit> limit;
  // Three stations do not fit in the two stations' worth of bytes allowed.
  Events.Alt('n').Type("Brno").Then([&] { limit.emplace(2 * kStationRecordSize); });
  Events.Alt('u').Type("a").Type("a").Then([&] {
    limit.reset();
    EXPECT_TRUE(ScreenShows(" Chyba "));
    EXPECT_TRUE(ScreenShows("Nemohu uložit mapu do souboru"));
    EXPECT_TRUE(ScreenShows("soubor by byl příliš velký"));
    EXPECT_TRUE(ScreenShows("O.k."));
  });
  Events.Key(kbEnter).Then([&] {
    EXPECT_EQ(MapBytes(), before);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Folder.Path()))
      ++files;
    EXPECT_EQ(files, 1u);  // no temporary file left behind
    TStationDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Editor().Current(), 3);
    EXPECT_EQ(DialogText(43, 1, 3), "  3");
    EXPECT_EQ(DialogText(11, 2, 4), "Brno");
  });
  // The reason fixed, the same save goes through.
  Events.Alt('u').Type("a").Type("a");
  RunDialog();
  // Does nothing if the script has lifted the limit already, and lifts it if the script never got
  // that far.
  limit.reset();
  EXPECT_EQ(Folder.Read("map.dat").size(), 3 * kStationRecordSize);
  EXPECT_EQ(State.Table.Records[3].Name(), "Brno");
}

}  // namespace
}  // namespace rally::editor::testing
