// The name of the map data file and the loading of the map, each behind
// its own boxes.
#pragma once

#include "programs/zorvanek/editor_state.h"

namespace rally::editor {

// What the station editor is to do after an attempt to load the map.
enum class MapReady { Edit, Idle, Quit };

// Asks for the map data file name; "~Z~pět" or Esc keeps the old one.
void AskDataFileName(EditorState& state);

// Loads the map of DataFileName into the station table, offering to create
// an empty file when it cannot be opened.
MapReady LoadOrCreateMap(EditorState& state);

}  // namespace rally::editor
