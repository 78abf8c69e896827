// TEditorApp: the map editor's application: menu bar, status line, and the
// commands that choose the map data file, load it (map_selection.h) and open
// the station dialog on it (edit_stations.h).
#pragma once

#include <memory>

#include "platform/framework/menus/menu_bar.h"
#include "platform/framework/menus/status_line.h"
#include "platform/framework/terminal/application.h"
#include "programs/zorvanek/editor_state.h"

namespace rally::editor {

class TEditorApp : public ui::TApplication {
 public:
  explicit TEditorApp(EditorState& state);
  TEditorApp(EditorState& state, ui::TEventSource& events, ui::TPresenter& presenter);

  std::unique_ptr<ui::TMenuBar> InitMenuBar(const ui::TRect& extent) override;
  std::unique_ptr<ui::TStatusLine> InitStatusLine(const ui::TRect& extent) override;
  void HandleEvent(ui::TEvent& event) override;

  // The whole run: the file name is asked over the empty desktop, then the
  // event loop runs until cmQuit.
  void RunSession();

 private:
  EditorState& State;
};

}  // namespace rally::editor
