// TEditorApp: the map editor's application: menu bar, status line, the
// name of the map data file and the loading of the map before the station
// editor dialog opens.
#pragma once

#include <memory>

#include "editor/editor_state.h"
#include "platform/framework/menus/menu_bar.h"
#include "platform/framework/menus/status_line.h"
#include "platform/framework/terminal/application.h"

namespace rally::editor {

// What the station editor is to do after an attempt to load the map.
enum class MapReady { Edit, Idle, Quit };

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

// Asks for the map data file name; "~Z~pět" or Esc keeps the old one.
void AskDataFileName(EditorState& state);

// Loads the map of DataFileName into the station table, offering to create
// an empty file when it cannot be opened.
MapReady LoadOrCreateMap(EditorState& state);

}  // namespace rally::editor
