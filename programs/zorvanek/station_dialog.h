// TStationDialog: the modal dialog in which one station at a time is edited:
// name, abbreviation, and neighbour and distance for each of the eight
// directions. It builds its controls and shows what the station editor's
// rules (StationEditor) decide; every move stores the fields first.
#pragma once

#include <array>
#include <string_view>

#include "platform/framework/controls/button.h"
#include "platform/framework/controls/input_line.h"
#include "platform/framework/dialog.h"
#include "programs/zorvanek/editor_state.h"
#include "programs/zorvanek/num_input_line.h"
#include "programs/zorvanek/station_editor.h"
#include "programs/zorvanek/value_text.h"

namespace rally::editor {

class TStationDialog : public ui::TDialog {
 public:
  static constexpr std::size_t kTitleMax = 80;

  // Centred, titled with the map data file name (cut to 80 characters), on
  // the last station of the map, the focus in its north neighbour number;
  // on an empty map, in the name.
  explicit TStationDialog(EditorState& state);

  void HandleEvent(ui::TEvent& event) override;

  const StationEditor& Editor() const { return Rules; }

 private:
  void InsertControls();
  FormFocus FocusNow() const;
  TNumInputLine* NumberLine(FormFocus field) const;
  StationForm ReadForm() const;
  // Fills the fields from the station shown.
  void ShowStation();
  // The station moved to, the focus in its north neighbour number.
  void ShowMovedTo();
  void ShowNeighbourName(Direction row);
  void ShowTotal();
  // Empties a number field the rules refuse and aligns it.
  void CheckField(FormFocus field);
  // Enables "~J~di na" exactly when the focused field names another station.
  void UpdateGoToButton(FormFocus focus);
  bool HandleKey(ui::TEvent& event, FormFocus focus);
  void HandleCommand(ui::TEvent& event);
  void NewStation(FormFocus focus);

  EditorState& State;
  StationEditor Rules;
  TValueText* NumberText = nullptr;
  TValueText* TotalText = nullptr;
  ui::TInputLine* NameLine = nullptr;
  ui::TInputLine* AbbrevLine = nullptr;
  std::array<TNumInputLine*, kDirectionCount> NeighbourLine{};  // by the direction's slot
  std::array<TNumInputLine*, kDirectionCount> DistanceLine{};
  std::array<TValueText*, kDirectionCount> NeighbourName{};
  ui::TButton* GoToButton = nullptr;
};

}  // namespace rally::editor
