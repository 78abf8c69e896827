/*
 * Builds map files for the editor's tests and reads the simulated screen. A test writes a map,
 * queues its events and then runs the dialog or a whole session; the dialog readers belong in
 * callbacks played during that run, while the dialog is on the screen.
 */
#include "programs/zorvanek/tests/editor_test_app.h"

#include "common/kamenicky.h"
#include "platform/framework/screen_buffer.h"

namespace rally::editor::testing {

StationRecord Station(std::string_view nameUtf8, std::string_view abbreviation,
                      std::initializer_list<Link> links) {
  StationRecord record;
  record.SetName(Utf8ToKamenicky(nameUtf8));
  record.SetAbbreviation(abbreviation);
  // Directions count from 1, so 1 takes the first of kDirections; at() throws on a number outside
  // the eight.
  for (const Link& link : links)
    record.Link(kDirections.at(link.Direction - 1)) = {link.Neighbour, link.DistanceKm};
  return record;
}

EditorTest::EditorTest() {
  App.InitScreenViews();
}

std::string EditorTest::WriteMap(const std::vector<StationRecord>& stations,
                                 std::string_view tail) {
  std::string bytes;
  for (const StationRecord& record : stations) {
    const StationRecordBytes encoded = EncodeStationRecord(record);
    bytes.append(encoded.begin(), encoded.end());
  }
  bytes += tail;
  State.DataFileName = Folder.Write("map.dat", bytes);
  return State.DataFileName;
}

std::string EditorTest::MapBytes() const {
  // Reads map.dat even if DataFileName names another file by then.
  return Folder.Read("map.dat");
}

// A failed load ends only this function, not the test that called it.
void EditorTest::RunDialog() {
  ASSERT_EQ(LoadEditorMap(State).Outcome, MapLoadOutcome::Loaded);
  EditStations(State);
}

TStationDialog* EditorTest::Dialog() {
  return dynamic_cast<TStationDialog*>(App.TopView());
}

std::string EditorTest::DialogText(int x, int y, int width) const {
  // The left edge is (80 - 49) / 2 = 15; the top is (23 - 20) / 2 = 1 on the desktop, which is
  // screen row 2.
  return Platform.Text(kDialogX + x, kDialogY + y, width);
}

std::uint8_t EditorTest::DialogAttr(int x, int y) const {
  return Platform.Cell(kDialogX + x, kDialogY + y).Attr;
}

ui::TPoint EditorTest::DialogCursor() const {
  const ui::TPoint where = Platform.Cursor().Where;
  return {where.X - kDialogX, where.Y - kDialogY};
}

bool EditorTest::NumberShownSelected(int x, int y) const {
  const std::uint8_t unselected = DialogAttr(x - 1, y);  // the field's edge
  // The four cells must share one colour, and it must differ from the edge's.
  for (int i = 0; i < 4; ++i) {
    if (DialogAttr(x + i, y) == unselected || DialogAttr(x + i, y) != DialogAttr(x, y))
      return false;
  }
  return true;
}

bool EditorTest::GoToShownEnabled() const {
  EXPECT_EQ(DialogText(27, 17, 6), "Jdi na");
  // The hot letter J is at column 27, and the d at 28 has the face's colour.
  return DialogAttr(27, 17) != DialogAttr(28, 17);
}

bool EditorTest::ScreenShows(std::string_view utf8) const {
  // Searches row by row, so a text that runs over two rows is not found; look for each line by
  // itself.
  for (int y = 0; y < ui::kScreenHeight; ++y) {
    if (Platform.Row(y).find(utf8) != std::string::npos) return true;
  }
  return false;
}

}  // namespace rally::editor::testing
