/*
 * Ties the menu, the status line and the two map commands to one EditorState, held by reference,
 * so the state must outlive the application. A key or menu choice arrives in HandleEvent as a
 * command; cmEditMap loads the map and opens the station dialog on that same state only if the
 * load answers Edit. RunSession sets up the views before it asks for the file name, because the
 * box needs a desktop to appear on.
 */
#include "programs/zorvanek/editor_app.h"

#include "common/kamenicky.h"
#include "platform/framework/controls/hot_key.h"
#include "platform/framework/keys.h"
#include "programs/zorvanek/edit_stations.h"
#include "programs/zorvanek/editor_commands.h"
#include "programs/zorvanek/map_selection.h"

namespace rally::editor {

TEditorApp::TEditorApp(EditorState& state) : State(state) {}

TEditorApp::TEditorApp(EditorState& state, ui::TEventSource& events, ui::TPresenter& presenter)
    : TApplication(events, presenter), State(state) {}

std::unique_ptr<ui::TMenuBar> TEditorApp::InitMenuBar(const ui::TRect& extent) {
  ui::TRect bar = extent;
  // The lower edge is exclusive, so A.Y + 1 leaves one row: with A.Y = 0 the bar takes row 0
  // alone.
  bar.B.Y = bar.A.Y + 1;
  std::vector<ui::TMenuItem> menu{ui::SubMenu(
      "~N~abídka"_kam, ui::AltKeyCode('N'),
      {ui::MenuItem("~E~ditace mapy"_kam, cmEditMap, ui::kbF7, ui::hcNoContext, "F7"),
       ui::MenuItem("~J~iný datový soubor"_kam, cmOtherFile, ui::kbF9, ui::hcNoContext, "F9")})};
  return std::make_unique<ui::TMenuBar>(bar, std::move(menu));
}

std::unique_ptr<ui::TStatusLine> TEditorApp::InitStatusLine(const ui::TRect& extent) {
  ui::TRect line = extent;
  line.A.Y = line.B.Y - 1;
  // Each definition serves a range of help contexts: 0 to 0 shows the menu and quit keys, and
  // hcStationDialog alone shows the Esc hint.
  ui::TStatusDefs defs{
      ui::TStatusDef(0, 0,
                     ui::StdStatusKeys({ui::TStatusItem("~F10~ Menu", ui::kbF10, ui::cmMenu),
                                        ui::TStatusItem("~Alt-X~ Konec", ui::kbAltX, ui::cmQuit)})),
      ui::TStatusDef(
          hcStationDialog, hcStationDialog,
          ui::StdStatusKeys({ui::TStatusItem("~Esc~ Zavři okno"_kam, ui::kbEsc, ui::cmClose)}))};
  return std::make_unique<ui::TStatusLine>(line, std::move(defs));
}

void TEditorApp::HandleEvent(ui::TEvent& event) {
  // The base class goes first and may use the event up; a cleared event is no longer evCommand and
  // stops at the next line.
  TApplication::HandleEvent(event);
  if (event.What != ui::evCommand) return;
  switch (event.Message.Command) {
    case cmEditMap:
      switch (LoadOrCreateMap(State)) {
        case MapReady::Edit:
          EditStations(State);
          break;
        case MapReady::Idle:
          break;
        case MapReady::Quit:
          PutEvent(ui::TEvent::Command(ui::cmQuit));
          break;
      }
      break;
    case cmOtherFile:
      AskDataFileName(State);
      break;
    default:
      // Leaves without ClearEvent, so a command not known here is not marked as handled.
      return;
  }
  ClearEvent(event);
}

void TEditorApp::RunSession() {
  InitScreenViews();
  AskDataFileName(State);
  Run();
}

}  // namespace rally::editor
