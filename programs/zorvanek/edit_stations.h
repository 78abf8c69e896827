// The station editor dialog built on the map and run.
#pragma once

#include "programs/zorvanek/editor_state.h"

namespace rally::editor {

// Builds the dialog on the last station of the map, runs it modally on the
// desktop and disposes of it. The station table keeps what was stored.
void EditStations(EditorState& state);

}  // namespace rally::editor
