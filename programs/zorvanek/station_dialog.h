// TStationDialog: the modal dialog in which one station at a time is edited:
// name, abbreviation, and neighbour and distance for each of the eight
// directions. Every move to another station stores the fields first.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/framework/controls/button.h"
#include "platform/framework/controls/input_line.h"
#include "platform/framework/dialog.h"
#include "programs/zorvanek/editor_state.h"
#include "programs/zorvanek/num_input_line.h"
#include "programs/zorvanek/value_text.h"

namespace rally::editor {

// Which control is the dialog's current one.
inline constexpr std::uint8_t kFocusNone = 0;  // a button
inline constexpr std::uint8_t kFocusName = 1;
inline constexpr std::uint8_t kFocusAbbreviation = 2;
inline constexpr std::uint8_t kFocusNeighbour = 10;  // plus the direction 1..8
inline constexpr std::uint8_t kFocusDistance = 20;   // plus the direction 1..8

// Labels of the direction rows, north first, clockwise.
inline constexpr std::array<std::string_view, kDirectionCount> kDirectionLabel = {
    " S", "SV", " V", "JV", " J", "JZ", " Z", "SZ"};

class TStationDialog : public ui::TDialog {
 public:
  static constexpr std::size_t kTitleMax = 80;

  // Title: the map data file name, cut to 80 characters. The controls are
  // inserted by EditStations.
  TStationDialog(const ui::TRect& bounds, std::string_view title, EditorState& state);

  void HandleEvent(ui::TEvent& event) override;

  std::uint8_t GetFocusCode() const;
  // Copies the fields into station record k (reserved bytes untouched).
  void StoreStation(std::size_t k);
  // Fills the fields from station record k.
  void ShowStation(std::size_t k);
  // Enables "~J~di na" exactly when the focused number field names another
  // station of the map.
  void UpdateGoToButton(std::uint8_t code);

  TValueText* NumberText = nullptr;
  TValueText* TotalText = nullptr;
  ui::TInputLine* NameLine = nullptr;
  ui::TInputLine* AbbrevLine = nullptr;
  std::array<TNumInputLine*, kDirectionCount> NeighbourLine{};  // [i - 1] is direction i
  std::array<TNumInputLine*, kDirectionCount> DistanceLine{};
  std::array<TValueText*, kDirectionCount> NeighbourName{};
  ui::TButton* GoToButton = nullptr;
  std::uint8_t LastFocus = 0;
  std::uint16_t Current = 0;

 private:
  bool HandleKey(ui::TEvent& event, std::uint8_t code);
  void HandleCommand(ui::TEvent& event);
  // The checks made when the field of this focus code is left.
  void CheckField(std::uint8_t code);
  // Checks the focused field, then stores the station shown.
  void StoreCurrent();
  // Stores the station shown and shows station k with the focus in the
  // neighbour number of direction N.
  void MoveTo(std::size_t k);
  void NewStation();
  bool GoToPossible(std::uint8_t code) const;
  void ShowNeighbourName(std::size_t direction);
  void ShowTotal();

  EditorState& State;
};

}  // namespace rally::editor
