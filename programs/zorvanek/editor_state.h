// The editor's program-wide state: the station table of 801 slots (slot 0 is
// the blank "no station"), its count and the name of the map data file.
#pragma once

#include <cstddef>
#include <string>

#include "rally/map/map_file.h"

namespace rally::editor {

inline constexpr std::size_t kEditorCapacity = 800;
inline constexpr std::size_t kDataFileNameMax = 80;

struct EditorState {
  StationTable Table = BlankTable();
  std::string DataFileName;  // Kamenický text as typed

  // The name the operating system knows the file by.
  std::string DataFilePath() const;

  static StationTable BlankTable();
};

// Missing: no file of that name, so one may be made. OpenFailed: the file is
// there but cannot be opened for reading and writing.
enum class MapLoadOutcome { Loaded, Missing, OpenFailed, TooManyStations };

struct MapLoadReport {
  MapLoadOutcome Outcome = MapLoadOutcome::Loaded;
  std::size_t RecordCount = 0;  // whole records in the file
  int Errno = 0;                // why the file could not be opened
};

// Reads the map data file into the table. On any failure the table stays as
// it was; a read error raises the run-time error stop.
MapLoadReport LoadEditorMap(EditorState& state);

}  // namespace rally::editor
