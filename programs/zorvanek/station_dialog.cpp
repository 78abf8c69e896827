#include "programs/zorvanek/station_dialog.h"

#include <string>

#include "common/kamenicky.h"
#include "common/numbers.h"
#include "platform/framework/commands.h"
#include "platform/framework/keys.h"
#include "programs/zorvanek/boxes/message_box.h"
#include "programs/zorvanek/editor_commands.h"
#include "programs/zorvanek/message_text.h"
#include "programs/zorvanek/save_map.h"

namespace rally::editor {

namespace {

constexpr std::uint16_t kNoStation = 0;

// The direction of a neighbour or distance focus code, 0 for other codes.
std::size_t NeighbourDirection(std::uint8_t code) {
  return code > kFocusNeighbour && code <= kFocusNeighbour + kDirectionCount
             ? code - kFocusNeighbour
             : 0;
}
std::size_t DistanceDirection(std::uint8_t code) {
  return code > kFocusDistance && code <= kFocusDistance + kDirectionCount ? code - kFocusDistance
                                                                           : 0;
}

std::string_view Cut(std::string_view text, std::size_t max) {
  return text.substr(0, std::min(text.size(), max));
}

}  // namespace

TStationDialog::TStationDialog(const ui::TRect& bounds, std::string_view title, EditorState& state)
    : TDialog(bounds, Cut(title, kTitleMax)), State(state) {}

std::uint8_t TStationDialog::GetFocusCode() const {
  for (std::size_t i = 0; i < kDirectionCount; ++i) {
    if (NeighbourLine[i]->GetState(ui::sfSelected))
      return static_cast<std::uint8_t>(kFocusNeighbour + i + 1);
  }
  for (std::size_t i = 0; i < kDirectionCount; ++i) {
    if (DistanceLine[i]->GetState(ui::sfSelected))
      return static_cast<std::uint8_t>(kFocusDistance + i + 1);
  }
  if (NameLine->GetState(ui::sfSelected)) return kFocusName;
  if (AbbrevLine->GetState(ui::sfSelected)) return kFocusAbbreviation;
  return kFocusNone;
}

void TStationDialog::StoreStation(std::size_t k) {
  StationRecord& record = State.Table.Records.at(k);
  record.SetName(NameLine->Data);
  record.SetAbbreviation(AbbrevLine->Data);
  for (std::size_t i = 1; i <= kDirectionCount; ++i) {
    record.Link(kDirections[i - 1]).Neighbour =
        static_cast<std::uint16_t>(NeighbourLine[i - 1]->Value);
    record.Link(kDirections[i - 1]).DistanceKm =
        static_cast<std::uint8_t>(DistanceLine[i - 1]->Value);
  }
}

void TStationDialog::ShowStation(std::size_t k) {
  const StationRecord& record = State.Table.Records.at(k);
  NumberText->SetText(RightAligned(static_cast<std::int64_t>(k), 3));
  NameLine->SetData(record.Name());
  AbbrevLine->SetData(record.Abbreviation());
  for (std::size_t i = 1; i <= kDirectionCount; ++i) {
    NeighbourLine[i - 1]->SetNumberText(RightAligned(record.Link(kDirections[i - 1]).Neighbour, 4));
    DistanceLine[i - 1]->SetNumberText(RightAligned(record.Link(kDirections[i - 1]).DistanceKm, 4));
    ShowNeighbourName(i);
  }
}

// A neighbour number beyond the table has no record: it shows no name.
void TStationDialog::ShowNeighbourName(std::size_t direction) {
  const auto neighbour = static_cast<std::uint16_t>(NeighbourLine[direction - 1]->Value);
  const StationTable& table = State.Table;
  NeighbourName[direction - 1]->SetText(table.Holds(neighbour) ? table.Records[neighbour].Name()
                                                               : std::string_view());
}

void TStationDialog::ShowTotal() {
  TotalText->SetText(RightAligned(static_cast<std::int64_t>(State.Table.StationCount), 3));
}

bool TStationDialog::GoToPossible(std::uint8_t code) const {
  const std::size_t direction = NeighbourDirection(code);
  if (direction == 0) return false;
  const int v = NeighbourLine[direction - 1]->Value;
  return v >= 1 && static_cast<std::size_t>(v) <= State.Table.StationCount && v != Current;
}

void TStationDialog::UpdateGoToButton(std::uint8_t code) {
  const bool disabled = !GoToPossible(code);
  if (GoToButton->GetState(ui::sfDisabled) != disabled) {
    GoToButton->SetState(ui::sfDisabled, disabled);
    GoToButton->DrawView();
  }
}

void TStationDialog::CheckField(std::uint8_t code) {
  if (const std::size_t i = NeighbourDirection(code)) {
    TNumInputLine& field = *NeighbourLine[i - 1];
    if (field.Value < 0 || static_cast<std::size_t>(field.Value) > State.Table.StationCount ||
        field.Value == Current)
      field.SetNumberText("");
    field.Normalize();
    ShowNeighbourName(i);
  } else if (const std::size_t d = DistanceDirection(code)) {
    TNumInputLine& field = *DistanceLine[d - 1];
    if (field.Value > 255) field.SetNumberText("");
    field.Normalize();
  }
}

void TStationDialog::StoreCurrent() {
  CheckField(GetFocusCode());
  StoreStation(Current);
}

void TStationDialog::MoveTo(std::size_t k) {
  StoreCurrent();
  Current = static_cast<std::uint16_t>(k);
  ShowStation(Current);
  NeighbourLine[0]->Select();
}

void TStationDialog::NewStation() {
  // The new station is there before the shown one is stored, so that a link
  // to it, typed just before, is kept.
  ClearStationRecord(State.Table.Records.at(State.Table.StationCount + 1));
  ++State.Table.StationCount;
  if (Current > kNoStation) StoreCurrent();
  Current = static_cast<std::uint16_t>(State.Table.StationCount);
  ShowStation(Current);
  NameLine->Select();
  NameLine->SelectAll(false);
  ShowTotal();
}

bool TStationDialog::HandleKey(ui::TEvent& event, std::uint8_t code) {
  const std::uint16_t key = event.KeyDown.KeyCode;
  const std::size_t neighbour = NeighbourDirection(code);
  const std::size_t distance = DistanceDirection(code);
  switch (key) {
    case ui::kbEnter:
      if (code == kFocusNone) return false;
      FocusNext(true);
      return true;
    case ui::kbUp:
      if (neighbour > 1) NeighbourLine[neighbour - 2]->Select();
      if (distance > 1) DistanceLine[distance - 2]->Select();
      return neighbour > 1 || distance > 1;
    case ui::kbDown:
      if (neighbour != 0 && neighbour < kDirectionCount) NeighbourLine[neighbour]->Select();
      if (distance != 0 && distance < kDirectionCount) DistanceLine[distance]->Select();
      return (neighbour != 0 && neighbour < kDirectionCount) ||
             (distance != 0 && distance < kDirectionCount);
    case ui::kbPgUp:
      event = ui::TEvent::Command(cmPrevStation);
      return false;
    case ui::kbPgDn:
      event = ui::TEvent::Command(cmNextStation);
      return false;
    case ui::kbCtrlPgUp:
      if (Current > 1) MoveTo(1);
      return true;
    case ui::kbCtrlPgDn:
      if (Current < State.Table.StationCount) MoveTo(State.Table.StationCount);
      return true;
    default:
      return false;
  }
}

void TStationDialog::HandleCommand(ui::TEvent& event) {
  switch (event.Message.Command) {
    case cmSaveMap:
      if (Current > kNoStation) {
        StoreCurrent();
        const std::string question =
            CentredLines({"Budu nahrávat obsah mapy na disk:"_kam, "", State.DataFileName});
        if (MessageBox(question, mfConfirmation | mfYesNoCancel) == ui::cmYes) SaveMap(State);
      }
      break;
    case cmNewStation:
      if (State.Table.StationCount >= kEditorCapacity) {
        MessageBox(CentredLines({"Mapa už má 800 stanic,"_kam, "další editor nepojme."_kam}),
                   mfInformation | mfOKButton);
      } else {
        NewStation();
      }
      break;
    case cmNextStation:
      if (Current < State.Table.StationCount) MoveTo(Current + 1u);
      break;
    case cmPrevStation:
      if (Current > 1) MoveTo(Current - 1u);
      break;
    case cmGoToNeighbour:
      // The button is enabled only then; a command from elsewhere finds
      // nothing to do.
      if (GoToPossible(LastFocus)) {
        StoreCurrent();
        Current = static_cast<std::uint16_t>(NeighbourLine[LastFocus - kFocusNeighbour - 1]->Value);
        ShowStation(Current);
      }
      break;
    default:
      return;
  }
  ClearEvent(event);
}

void TStationDialog::HandleEvent(ui::TEvent& event) {
  std::uint8_t code = GetFocusCode();
  if (event.What == ui::evKeyDown && HandleKey(event, code)) ClearEvent(event);
  TDialog::HandleEvent(event);
  if (event.What == ui::evCommand) HandleCommand(event);
  code = GetFocusCode();
  if (code != LastFocus) {
    CheckField(LastFocus);
    LastFocus = code;
  }
  UpdateGoToButton(code);
}

}  // namespace rally::editor
