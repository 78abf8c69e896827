// Saving the station table to the map data file: the questions and the
// write.
#pragma once

#include "programs/zorvanek/editor_state.h"

namespace rally::editor {

// Asks whether to save the map and, when the file is there, whether it may
// be overwritten; after Yes to both, writes stations 1 to StationCount. A
// failed write leaves the old file as it was and says why in an error box.
// Returns whether the map was written.
bool SaveMap(const EditorState& state);

}  // namespace rally::editor
