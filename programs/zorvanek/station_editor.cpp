/*
 * Decides which station is shown and writes the form into the table, without touching a view.
 * Shown is the record being edited, 0 for none; Last is the focus noted at the end of the previous
 * event. A move first tests that it has a target, then goes through MoveTo, which stores into the
 * old record before Shown changes. Storing checks only the focused number, so the caller must
 * report focus changes through NoteFocus and check the field that it returns.
 */
#include "programs/zorvanek/station_editor.h"

namespace rally::editor {

namespace {

constexpr int kMaxDistanceKm = 255;

// Points into form, so it is valid only as long as that form; null for a field without a number.
int* NumberIn(StationForm& form, FormFocus field) {
  const std::size_t slot = SlotOf(field.Row);
  switch (field.Field) {
    case FormField::Neighbour:
      return &form.Neighbour.at(slot);
    case FormField::Distance:
      return &form.DistanceKm.at(slot);
    default:
      return nullptr;
  }
}

}  // namespace

StationEditor::StationEditor(StationTable& table)
    : Table(table), Shown(static_cast<std::uint16_t>(table.StationCount)) {}

std::string_view StationEditor::NeighbourName(int number) const {
  // The sign is tested first, as -1 cast to std::size_t would become a huge index.
  if (number < 0 || !Table.Holds(static_cast<std::size_t>(number))) return {};
  return Table.Records[static_cast<std::size_t>(number)].Name();
}

bool StationEditor::ClearsOnLeaving(FormFocus field, int number) const {
  switch (field.Field) {
    case FormField::Neighbour:
      // In a map of 5 with station 3 shown, 3 and 6 are cleared; 0 stays, though CanGoTo refuses
      // it as a target.
      return number < 0 || static_cast<std::size_t>(number) > Table.StationCount || number == Shown;
    case FormField::Distance:
      return number > kMaxDistanceKm;
    default:
      return false;
  }
}

bool StationEditor::CanGoTo(FormFocus focus, const StationForm& form) const {
  if (focus.Field != FormField::Neighbour) return false;
  const int number = form.Neighbour.at(SlotOf(focus.Row));
  return number >= 1 && static_cast<std::size_t>(number) <= Table.StationCount && number != Shown;
}

std::optional<FormFocus> StationEditor::NoteFocus(FormFocus now) {
  if (now == Last) return std::nullopt;
  const FormFocus left = Last;
  Last = now;
  return left;
}

// The focused field has not been left, so its check comes here: without it
// a distance above 255 or a neighbour beyond the table would be stored.
void StationEditor::Store(StationForm form, FormFocus focused) {
  // The form is a copy, so the zero reaches the table but not the caller's fields.
  if (int* number = NumberIn(form, focused); number && ClearsOnLeaving(focused, *number))
    *number = 0;
  StationRecord& record = Table.Records.at(Shown);
  record.SetName(form.Name);
  record.SetAbbreviation(form.Abbreviation);
  for (const Direction d : kDirections) {
    record.Link(d).Neighbour = static_cast<std::uint16_t>(form.Neighbour[SlotOf(d)]);
    // The cast to a byte would turn 300 into 44, so the number must be within 255 by now.
    record.Link(d).DistanceKm = static_cast<std::uint8_t>(form.DistanceKm[SlotOf(d)]);
  }
}

void StationEditor::MoveTo(std::size_t k, const StationForm& form, FormFocus focused) {
  Store(form, focused);
  Shown = static_cast<std::uint16_t>(k);
}

bool StationEditor::ToNext(const StationForm& form, FormFocus focused) {
  // Also true on an empty map, where both are 0, so slot 0 is not written.
  if (Shown >= Table.StationCount) return false;
  MoveTo(Shown + 1u, form, focused);
  return true;
}

bool StationEditor::ToPrevious(const StationForm& form, FormFocus focused) {
  if (Shown <= 1) return false;
  MoveTo(Shown - 1u, form, focused);
  return true;
}

bool StationEditor::ToFirst(const StationForm& form, FormFocus focused) {
  if (Shown <= 1) return false;
  MoveTo(1, form, focused);
  return true;
}

bool StationEditor::ToLast(const StationForm& form, FormFocus focused) {
  if (Shown >= Table.StationCount) return false;
  MoveTo(Table.StationCount, form, focused);
  return true;
}

bool StationEditor::ToNeighbour(const StationForm& form, FormFocus focused) {
  // Past this test the number is between 1 and StationCount, so the cast below keeps its value.
  if (!CanGoTo(Last, form)) return false;
  MoveTo(static_cast<std::size_t>(form.Neighbour.at(SlotOf(Last.Row))), form, focused);
  return true;
}

NewStationOutcome StationEditor::NewStation(const StationForm& form, FormFocus focused) {
  if (Table.StationCount >= Table.Capacity()) return NewStationOutcome::MapFull;
  // With 5 of 5 shown and 6 typed as a neighbour, the count is 6 by the time Store checks the
  // number, and the link stays; counted afterwards, it would become 0.
  ClearStationRecord(Table.Records.at(Table.StationCount + 1));
  ++Table.StationCount;
  if (Shown > 0) Store(form, focused);
  Shown = static_cast<std::uint16_t>(Table.StationCount);
  return NewStationOutcome::Made;
}

bool StationEditor::StoreShown(const StationForm& form, FormFocus focused) {
  if (Shown == 0) return false;
  Store(form, focused);
  return true;
}

}  // namespace rally::editor
