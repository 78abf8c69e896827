/*
 * Loads the map data file into the editor's station table and sorts failures into outcomes. The
 * table is replaced only once the load has succeeded, so a failed attempt leaves the old stations
 * in place.
 */
#include "editor/editor_state.h"

#include <sys/stat.h>

#include <cerrno>
#include <utility>

#include "common/kamenicky.h"

namespace rally::editor {

namespace {

// Only a name that surely leads nowhere is missing; one in a folder that
// cannot be searched may well be there.
bool NoFileOfThatName(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) != 0 && errno == ENOENT;
}

}  // namespace

StationTable EditorState::BlankTable() {
  StationTable table;
  // One more than the capacity, as record 0 is no station: station n sits at index n.
  table.Records.resize(kEditorCapacity + 1);
  return table;
}

std::string EditorState::DataFilePath() const {
  return KamenickyFileNameToUtf8(DataFileName);
}

MapLoadReport LoadEditorMap(EditorState& state) {
  MapLoadResult loaded =
      LoadMapFile(state.DataFilePath(), kEditorCapacity, MapOpenMode::ReadWrite, kEditorCapacity);
  MapLoadReport report;
  report.RecordCount = loaded.RecordCount;
  switch (loaded.Status) {
    case MapLoadStatus::OpenFailed:
      // This stat runs after the open has failed and may set errno anew; the errno reported is the
      // one the load kept.
      report.Outcome = NoFileOfThatName(state.DataFilePath()) ? MapLoadOutcome::Missing
                                                              : MapLoadOutcome::OpenFailed;
      report.Errno = loaded.Errno;
      return report;
    case MapLoadStatus::TooManyStations:
      report.Outcome = MapLoadOutcome::TooManyStations;
      return report;
    case MapLoadStatus::Loaded:
      break;
  }
  state.Table = std::move(loaded.Table);
  ClearStationRecord(state.Table.Records[0]);
  return report;
}

}  // namespace rally::editor
