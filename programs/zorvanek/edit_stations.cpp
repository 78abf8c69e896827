/*
 * Runs the station dialog modally over the shared EditorState; the unique_ptr keeps ownership, so
 * ExecView gets only a raw pointer.
 */
#include "programs/zorvanek/edit_stations.h"

#include <memory>

#include "platform/framework/program/program.h"
#include "programs/zorvanek/station_dialog.h"

namespace rally::editor {

void EditStations(EditorState& state) {
  const auto dialog = std::make_unique<TStationDialog>(state);
  ui::TProgram::Application->DeskTop->ExecView(dialog.get());
}

}  // namespace rally::editor
