#include "programs/zorvanek/editor_state.h"

#include <cerrno>
#include <utility>

#include "common/kamenicky.h"

namespace rally::editor {

StationTable EditorState::BlankTable() {
  StationTable table;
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
      // Only a name that surely leads nowhere is missing; one in a folder
      // that cannot be searched may well be there.
      report.Outcome =
          loaded.Errno == ENOENT ? MapLoadOutcome::Missing : MapLoadOutcome::OpenFailed;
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
