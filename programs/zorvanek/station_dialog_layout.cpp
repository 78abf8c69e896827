// How the station dialog is built: its controls, in the order of their tab
// stops, and the station it opens on.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "common/kamenicky.h"
#include "platform/framework/controls/label.h"
#include "platform/framework/controls/static_text.h"
#include "programs/zorvanek/editor_commands.h"
#include "programs/zorvanek/station_dialog.h"

namespace rally::editor {

namespace {

constexpr int kDialogWidth = 49;
constexpr int kDialogHeight = 20;
constexpr std::uint8_t kNumberDigits = 4;

// A direction row's label, right-aligned in two columns: " S", "SV".
std::string RowLabel(Direction row) {
  // One letter gets 2 - 1 = 1 leading space, two letters get none. The min keeps the unsigned
  // subtraction from wrapping on a longer label.
  const std::string_view label = DirectionLabel(row);
  return std::string(2 - std::min<std::size_t>(label.size(), 2), ' ') + std::string(label);
}

// The result points into text, which must outlive it. The limit counts bytes.
std::string_view Cut(std::string_view text, std::size_t max) {
  return text.substr(0, std::min(text.size(), max));
}

// The dialog takes ownership; the pointer returned only refers to the control.
template <class T, class... Args>
T* Add(ui::TGroup& dialog, Args&&... args) {
  return dialog.Insert(std::make_unique<T>(std::forward<Args>(args)...));
}

// A button takes 15 columns and 2 rows: from x = 5 it covers columns 5 to 19, clear of the second
// column of buttons at 23.
ui::TButton* AddButton(ui::TGroup& dialog, int x, int y, std::string_view title,
                       std::uint16_t command) {
  return Add<ui::TButton>(dialog, ui::TRect(x, y, x + 15, y + 2), title, command, ui::bfNormal);
}

}  // namespace

// Rules takes its station from the table's count when it is built, so the map must be loaded
// before the dialog is made. The controls come before anything is shown or selected, as their
// pointers are null until then. On an empty map Current() is 0 and no record is shown.
TStationDialog::TStationDialog(EditorState& state)
    : TDialog(ui::TRect(0, 0, kDialogWidth, kDialogHeight), Cut(state.DataFileName, kTitleMax)),
      State(state),
      Rules(state.Table) {
  HelpCtx = hcStationDialog;
  Options |= ui::ofCentered;
  InsertControls();
  ShowTotal();
  if (Rules.Current() > 0) {
    ShowStation();
    NeighbourLine[SlotOf(Direction::North)]->Select();
  } else {
    NameLine->Select();
  }
  // Right before the first event, so that go-to never runs when impossible.
  UpdateGoToButton(FocusNow());
}

void TStationDialog::InsertControls() {
  NumberText = Add<TValueText>(*this, 4, 2, 3);
  TotalText = Add<TValueText>(*this, 43, 1, 3);
  Add<ui::TStaticText>(*this, ui::TRect(35, 1, 42, 2), "Celkem: "_kam);
  NameLine = Add<ui::TInputLine>(*this, ui::TRect(10, 2, 32, 3), static_cast<int>(kNameMax));
  AbbrevLine =
      Add<ui::TInputLine>(*this, ui::TRect(35, 2, 45, 3), static_cast<int>(kAbbreviationMax));
  for (const Direction d : kDirections) {
    const std::size_t slot = SlotOf(d);
    // Slots 0 to 7 take rows 4 to 11, above the buttons, which start at row 13.
    const auto row = static_cast<std::uint8_t>(slot + 4);
    NeighbourLine[slot] = Add<TNumInputLine>(*this, 10, row, kNumberDigits, 0);
    DistanceLine[slot] = Add<TNumInputLine>(*this, 17, row, kNumberDigits, 0);
    NeighbourName[slot] = Add<TValueText>(*this, 24, row, kNameMax);
    // The label is made after its field because it needs the pointer to it.
    Add<ui::TLabel>(*this, ui::TRect(4, row, 9, row + 1), RowLabel(d), NeighbourLine[slot]);
  }
  AddButton(*this, 5, 13, "~D~alší"_kam, cmNextStation);
  AddButton(*this, 5, 15, "~P~ředchozí"_kam, cmPrevStation);
  AddButton(*this, 5, 17, "~N~ová"_kam, cmNewStation);
  AddButton(*this, 23, 13, "~U~lož"_kam, cmSaveMap);
  // Kept in a member, unlike the other buttons, since UpdateGoToButton enables and disables it.
  GoToButton = AddButton(*this, 23, 17, "~J~di na"_kam, cmGoToNeighbour);
}

}  // namespace rally::editor
