// The editor on a scripted event source: its state, a temporary folder for
// map files, and readers of the screen in dialog coordinates.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/tests/test_support.h"
#include "platform/framework/testing/test_platform.h"
#include "programs/zorvanek/edit_stations.h"
#include "programs/zorvanek/editor_app.h"
#include "programs/zorvanek/editor_state.h"
#include "programs/zorvanek/station_dialog.h"
#include "programs/zorvanek/tests/form_focus_print.h"
#include "rally/map/station_record.h"

namespace rally::editor::testing {

// The station dialog, 49 x 20, centred on the 80 x 23 desktop below row 0.
inline constexpr int kDialogX = 15;
inline constexpr int kDialogY = 2;

// A record with a name, an abbreviation and links (direction, neighbour, km).
struct Link {
  std::size_t Direction;
  std::uint16_t Neighbour;
  std::uint8_t DistanceKm;
};
StationRecord Station(std::string_view nameUtf8, std::string_view abbreviation = "",
                      std::initializer_list<Link> links = {});

class EditorTest : public ::testing::Test {
 protected:
  EditorTest();

  // Writes the map file "map.dat" and makes it the data file.
  std::string WriteMap(const std::vector<StationRecord>& stations, std::string_view tail = "");
  std::string MapBytes() const;

  // Loads the data file into the table and runs the station dialog on the
  // events pushed so far.
  void RunDialog();
  // The dialog running now (nullptr when another view is on top).
  TStationDialog* Dialog();

  // UTF-8 text of the screen, in dialog coordinates.
  std::string DialogText(int x, int y, int width) const;
  std::uint8_t DialogAttr(int x, int y) const;
  // Where the screen's cursor is, in dialog coordinates.
  ui::TPoint DialogCursor() const;
  // Whether the cells of a number field's text, at (x, y) and its three
  // right neighbours, are shown selected: in a colour of their own.
  bool NumberShownSelected(int x, int y) const;
  // A disabled button draws its hot letter in the face's colour.
  bool GoToShownEnabled() const;
  std::string Row(int y) const { return Platform.Row(y); }
  // Whether some screen row holds the text.
  bool ScreenShows(std::string_view utf8) const;

  rally::testing::TempDir Folder;
  EditorState State;
  ui::testing::TTestPlatform Platform;
  ui::testing::TScriptedEvents& Events = Platform.Events;
  TEditorApp App{State, Platform.Events, Platform.Presenter};
};

}  // namespace rally::editor::testing
