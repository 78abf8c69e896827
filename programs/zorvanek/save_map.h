// Writing the station table to the map data file, after the questions.
#pragma once

#include "programs/zorvanek/editor_state.h"

namespace rally::editor {

// Asks whether an existing file may be overwritten and writes stations 1 to
// StationCount. A failed write leaves the old file as it was and says why in
// an error box. Returns whether the map was written.
bool SaveMap(const EditorState& state);

}  // namespace rally::editor
