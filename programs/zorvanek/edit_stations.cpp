#include "programs/zorvanek/edit_stations.h"

#include <memory>

#include "common/kamenicky.h"
#include "common/numbers.h"
#include "platform/framework/controls/label.h"
#include "platform/framework/controls/static_text.h"
#include "platform/framework/program/program.h"
#include "programs/zorvanek/editor_commands.h"
#include "programs/zorvanek/station_dialog.h"

namespace rally::editor {

namespace {

constexpr int kDialogWidth = 49;
constexpr int kDialogHeight = 20;
constexpr std::uint8_t kNumberDigits = 4;

template <class T, class... Args>
T* Add(TStationDialog& dialog, Args&&... args) {
  return dialog.Insert(std::make_unique<T>(std::forward<Args>(args)...));
}

ui::TButton* AddButton(TStationDialog& dialog, int x, int y, std::string_view title,
                       std::uint16_t command) {
  return Add<ui::TButton>(dialog, ui::TRect(x, y, x + 15, y + 2), title, command, ui::bfNormal);
}

void InsertControls(TStationDialog& d) {
  d.NumberText = Add<TValueText>(d, 4, 2, 3);
  d.TotalText = Add<TValueText>(d, 43, 1, 3);
  Add<ui::TStaticText>(d, ui::TRect(35, 1, 42, 2), "Celkem: "_kam);
  d.NameLine = Add<ui::TInputLine>(d, ui::TRect(10, 2, 32, 3), static_cast<int>(kNameMax));
  d.AbbrevLine =
      Add<ui::TInputLine>(d, ui::TRect(35, 2, 45, 3), static_cast<int>(kAbbreviationMax));
  for (std::size_t i = 0; i < kDirectionCount; ++i) {
    const auto row = static_cast<std::uint8_t>(i + 4);
    d.NeighbourLine[i] = Add<TNumInputLine>(d, 10, row, kNumberDigits, 0);
    d.DistanceLine[i] = Add<TNumInputLine>(d, 17, row, kNumberDigits, 0);
    d.NeighbourName[i] = Add<TValueText>(d, 24, row, kNameMax);
    Add<ui::TLabel>(d, ui::TRect(4, row, 9, row + 1), kDirectionLabel[i], d.NeighbourLine[i]);
  }
  AddButton(d, 5, 13, "~D~alší"_kam, cmNextStation);
  AddButton(d, 5, 15, "~P~ředchozí"_kam, cmPrevStation);
  AddButton(d, 5, 17, "~N~ová"_kam, cmNewStation);
  AddButton(d, 23, 13, "~U~lož"_kam, cmSaveMap);
  d.GoToButton = AddButton(d, 23, 17, "~J~di na"_kam, cmGoToNeighbour);
}

}  // namespace

void EditStations(EditorState& state) {
  auto dialog = std::make_unique<TStationDialog>(ui::TRect(0, 0, kDialogWidth, kDialogHeight),
                                                 state.DataFileName, state);
  TStationDialog& d = *dialog;
  d.HelpCtx = hcStationDialog;
  d.Options |= ui::ofCentered;
  const std::size_t count = state.Table.StationCount;
  d.Current = static_cast<std::uint16_t>(count);
  InsertControls(d);
  d.TotalText->Text = RightAligned(static_cast<std::int64_t>(count), 3);
  if (count > 0) {
    d.ShowStation(d.Current);
    d.NeighbourLine[0]->Select();
  } else {
    d.NameLine->Select();
  }
  d.UpdateGoToButton(d.GetFocusCode());
  ui::TProgram::Application->DeskTop->ExecView(dialog.get());
}

}  // namespace rally::editor
