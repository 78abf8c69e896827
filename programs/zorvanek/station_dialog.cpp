/*
 * Turns keys and commands into calls on Rules and refills the fields from its answers. A key is
 * handled first and may be rewritten into a command; TDialog then sees the event, and a command
 * still uncleared goes to HandleCommand. Moves read the fields into a StationForm, let Rules store
 * it and change the station, and only then show the new record. Each event ends by noting the
 * focus, checking the number field that was left and updating the go-to button.
 */
#include "programs/zorvanek/station_dialog.h"

#include "common/kamenicky.h"
#include "common/numbers.h"
#include "platform/framework/commands.h"
#include "platform/framework/keys.h"
#include "programs/zorvanek/boxes/message_box.h"
#include "programs/zorvanek/editor_commands.h"
#include "programs/zorvanek/message_text.h"
#include "programs/zorvanek/save_map.h"

namespace rally::editor {

// Gives None when the focus is on a button, since only the input lines are asked.
FormFocus TStationDialog::FocusNow() const {
  for (const Direction d : kDirections) {
    if (NeighbourLine[SlotOf(d)]->GetState(ui::sfSelected)) return FormFocus::OnNeighbour(d);
  }
  for (const Direction d : kDirections) {
    if (DistanceLine[SlotOf(d)]->GetState(ui::sfSelected)) return FormFocus::OnDistance(d);
  }
  if (NameLine->GetState(ui::sfSelected)) return FormFocus::On(FormField::Name);
  if (AbbrevLine->GetState(ui::sfSelected)) return FormFocus::On(FormField::Abbreviation);
  return FormFocus::On(FormField::None);
}

// Null for the texts and for None, so a caller must test the result or be sure that it passes a
// number field.
TNumInputLine* TStationDialog::NumberLine(FormFocus field) const {
  switch (field.Field) {
    case FormField::Neighbour:
      return NeighbourLine[SlotOf(field.Row)];
    case FormField::Distance:
      return DistanceLine[SlotOf(field.Row)];
    default:
      return nullptr;
  }
}

// Copies the fields as they stand. The focused number may not have been checked yet, which is why
// the moves in Rules take the focus along with the form.
StationForm TStationDialog::ReadForm() const {
  StationForm form{NameLine->Data, AbbrevLine->Data, {}, {}};
  for (std::size_t slot = 0; slot < kDirectionCount; ++slot) {
    form.Neighbour[slot] = NeighbourLine[slot]->Value;
    form.DistanceKm[slot] = DistanceLine[slot]->Value;
  }
  return form;
}

void TStationDialog::ShowStation() {
  const StationRecord& record = Rules.ShownRecord();
  NumberText->SetText(RightAligned(Rules.Current(), 3));
  NameLine->SetData(record.Name());
  AbbrevLine->SetData(record.Abbreviation());
  for (const Direction d : kDirections) {
    // The number is set before the name beside it, because ShowNeighbourName reads it back from
    // the field.
    NeighbourLine[SlotOf(d)]->SetNumberText(RightAligned(record.Link(d).Neighbour, 4));
    DistanceLine[SlotOf(d)]->SetNumberText(RightAligned(record.Link(d).DistanceKm, 4));
    ShowNeighbourName(d);
  }
}

void TStationDialog::ShowMovedTo() {
  ShowStation();
  NeighbourLine[SlotOf(Direction::North)]->Select();
}

// The number as the field reads it, which is what will be stored.
void TStationDialog::ShowNeighbourName(Direction row) {
  NeighbourName[SlotOf(row)]->SetText(Rules.NeighbourName(NeighbourLine[SlotOf(row)]->Value));
}

void TStationDialog::ShowTotal() {
  TotalText->SetText(RightAligned(static_cast<std::int64_t>(Rules.StationCount()), 3));
}

// Works on what the field holds now, which after a move is the new station's number. The name is
// looked up last, so that it fits the number left after clearing.
void TStationDialog::CheckField(FormFocus field) {
  TNumInputLine* line = NumberLine(field);
  if (line == nullptr) return;
  if (Rules.ClearsOnLeaving(field, line->Value)) line->SetNumberText("");
  line->Normalize();
  if (field.Field == FormField::Neighbour) ShowNeighbourName(field.Row);
}

void TStationDialog::UpdateGoToButton(FormFocus focus) {
  const bool disabled = !Rules.CanGoTo(focus, ReadForm());
  // This runs after each event, so the button is redrawn only when its state changes.
  if (GoToButton->GetState(ui::sfDisabled) != disabled) {
    GoToButton->SetState(ui::sfDisabled, disabled);
    GoToButton->DrawView();
  }
}

void TStationDialog::NewStation(FormFocus focus) {
  if (Rules.NewStation(ReadForm(), focus) == NewStationOutcome::MapFull) {
    MessageBox(CentredLines({"Mapa už má 800 stanic,"_kam, "další editor nepojme."_kam}),
               mfInformation | mfOKButton);
    return;
  }
  // Rules already shows the blank record here, so this empties the form for the new station.
  ShowStation();
  NameLine->Select();
  NameLine->SelectAll(false);
  ShowTotal();
}

// True means that the key is used up and HandleEvent clears it; false lets the event go on to
// TDialog.
bool TStationDialog::HandleKey(ui::TEvent& event, FormFocus focus) {
  switch (event.KeyDown.KeyCode) {
    case ui::kbEnter:
      // With no field focused, as on a button, Enter is left to TDialog.
      if (focus.Field == FormField::None) return false;
      FocusNext(true);
      return true;
    case ui::kbUp:
    case ui::kbDown: {
      const std::optional<FormFocus> next =
          event.KeyDown.KeyCode == ui::kbUp ? RowAbove(focus) : RowBelow(focus);
      if (next) NumberLine(*next)->Select();
      return next.has_value();
    }
    case ui::kbPgUp:
      // Returning false keeps the rewritten event alive, so it passes TDialog as a command and can
      // reach HandleCommand in the same call.
      event = ui::TEvent::Command(cmPrevStation);
      return false;
    case ui::kbPgDn:
      event = ui::TEvent::Command(cmNextStation);
      return false;
    case ui::kbCtrlPgUp:
      // The key is used up even when there is nowhere to go.
      if (Rules.ToFirst(ReadForm(), focus)) ShowMovedTo();
      return true;
    case ui::kbCtrlPgDn:
      if (Rules.ToLast(ReadForm(), focus)) ShowMovedTo();
      return true;
    default:
      return false;
  }
}

void TStationDialog::HandleCommand(ui::TEvent& event) {
  const FormFocus focus = FocusNow();
  switch (event.Message.Command) {
    case cmSaveMap:
      // With no station shown nothing is stored and SaveMap is not called, but the command still
      // counts as handled.
      if (Rules.StoreShown(ReadForm(), focus)) {
        CheckField(focus);  // the field shows what was stored
        SaveMap(State);
      }
      break;
    case cmNewStation:
      NewStation(focus);
      break;
    case cmNextStation:
      if (Rules.ToNext(ReadForm(), focus)) ShowMovedTo();
      break;
    case cmPrevStation:
      if (Rules.ToPrevious(ReadForm(), focus)) ShowMovedTo();
      break;
    case cmGoToNeighbour:
      // The focus stays in the direction's field, now of the station reached.
      if (Rules.ToNeighbour(ReadForm(), focus)) ShowStation();
      break;
    default:
      // Returns past ClearEvent, so that a command not handled here stays in the event.
      return;
  }
  ClearEvent(event);
}

void TStationDialog::HandleEvent(ui::TEvent& event) {
  if (event.What == ui::evKeyDown && HandleKey(event, FocusNow())) ClearEvent(event);
  TDialog::HandleEvent(event);
  if (event.What == ui::evCommand) HandleCommand(event);
  // Read again, because the event may have moved the focus since HandleKey or HandleCommand asked
  // for it.
  const FormFocus focus = FocusNow();
  if (const std::optional<FormFocus> left = Rules.NoteFocus(focus)) CheckField(*left);
  UpdateGoToButton(focus);
}

}  // namespace rally::editor
