/*
 * Checks LoadEditorMap against real files in a temporary folder: what a readable map puts into the
 * table, and that a refused or failed load leaves the table as it was. The files are made of one
 * repeated byte, which then shows up as the NameLength of a loaded slot and tells which file the
 * slot came from. Stations count from slot 1.
 */
#include "programs/zorvanek/editor_state.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "common/kamenicky.h"
#include "common/tests/test_support.h"

namespace rally::editor {
namespace {

using rally::testing::TempDir;

// Not sensible stations: with 'x' each name length reads 120, which the loader keeps as it is.
std::string Records(std::size_t count, char fill = 'x') {
  return std::string(count * kStationRecordSize, fill);
}

TEST(EditorMapLoadTest, LoadsWholeRecordsAndClearsSlotZero) {
  TempDir folder;
  EditorState state;
  state.Table.Records[0].NameLength = 5;  // left over from elsewhere
  // The two extra bytes are no whole record and must not count as a third station.
  state.DataFileName = folder.Write("map.dat", Records(2) + "yy");
  const MapLoadReport report = LoadEditorMap(state);
  EXPECT_EQ(report.Outcome, MapLoadOutcome::Loaded);
  EXPECT_EQ(state.Table.StationCount, 2u);
  EXPECT_EQ(state.Table.Records.size(), kEditorCapacity + 1);
  EXPECT_EQ(EncodeStationRecord(state.Table.Records[0]), StationRecordBytes{});
  // The second record is in slot 2, not 1, as slot 0 holds no station.
  EXPECT_EQ(state.Table.Records[2].NameLength, 'x');
}

TEST(EditorMapLoadTest, EightHundredFitAndOneMoreIsRefusedWithTheTableKept) {
  TempDir folder;
  EditorState state;
  state.DataFileName = folder.Write("full.dat", Records(800));
  ASSERT_EQ(LoadEditorMap(state).Outcome, MapLoadOutcome::Loaded);
  EXPECT_EQ(state.Table.StationCount, 800u);

  // Filled with z, so that an x in slot 800 afterwards shows that the old record is still there.
  state.DataFileName = folder.Write("over.dat", Records(801, 'z'));
  const MapLoadReport report = LoadEditorMap(state);
  EXPECT_EQ(report.Outcome, MapLoadOutcome::TooManyStations);
  EXPECT_EQ(report.RecordCount, 801u);
  EXPECT_EQ(state.Table.StationCount, 800u);
  EXPECT_EQ(state.Table.Records[800].NameLength, 'x');
}

TEST(EditorMapLoadTest, OpenFailureLeavesTheTable) {
  TempDir folder;
  EditorState state;
  // Set without a load, so that a failed load that resets the count is noticed.
  state.Table.StationCount = 3;
  for (const std::string& name :
       {folder.File("missing.dat"), folder.File("none/map.dat"), std::string()}) {
    state.DataFileName = name;
    EXPECT_EQ(LoadEditorMap(state).Outcome, MapLoadOutcome::Missing) << name;
    EXPECT_EQ(state.Table.StationCount, 3u);
  }
  // A folder is there: no file can be made in its place.
  state.DataFileName = folder.Path();
  // Something exists under this name, so the outcome differs from Missing and carries the system's
  // error.
  const MapLoadReport folderReport = LoadEditorMap(state);
  EXPECT_EQ(folderReport.Outcome, MapLoadOutcome::OpenFailed);
  EXPECT_EQ(folderReport.Errno, EISDIR);
  EXPECT_EQ(state.Table.StationCount, 3u);
}

TEST(EditorMapLoadTest, TypedNameWithCzechLettersOpensThatFile) {
  TempDir folder;
  folder.Write("mapa_žlutá.dat", Records(1));
  EditorState state;
  // The file was made under its UTF-8 name, while the state holds the name in Kamenický; loading
  // must convert it before opening.
  state.DataFileName = folder.File("mapa_žlutá.dat"_kam);
  EXPECT_EQ(LoadEditorMap(state).Outcome, MapLoadOutcome::Loaded);
  EXPECT_EQ(state.Table.StationCount, 1u);
}

}  // namespace
}  // namespace rally::editor
