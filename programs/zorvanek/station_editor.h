// The station editor's rules without a view: which station is shown, what a
// number field keeps when the focus leaves it, and what every move stores.
// The dialog reads its fields into a StationForm and shows what this says.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "programs/zorvanek/form_focus.h"
#include "rally/map/map_file.h"

namespace rally::editor {

// What the dialog's fields hold: the texts, and the numbers that the number
// fields read, by the record's slot of their direction.
struct StationForm {
  std::string Name;
  std::string Abbreviation;
  std::array<int, kDirectionCount> Neighbour{};
  std::array<int, kDirectionCount> DistanceKm{};
};

enum class NewStationOutcome { Made, MapFull };

class StationEditor {
 public:
  // Opens on the last station of the map, on none (0) when it is empty. The
  // table is the editor's, with a slot for each station it can hold.
  explicit StationEditor(StationTable& table);

  std::uint16_t Current() const { return Shown; }
  std::size_t StationCount() const { return Table.StationCount; }
  const StationRecord& ShownRecord() const { return Table.Records.at(Shown); }
  // The name beside a neighbour number; none for a number beyond the table.
  std::string_view NeighbourName(int number) const;

  // Whether a number field is emptied when the focus leaves it: a neighbour
  // beyond the map or the station shown itself, a distance above 255.
  bool ClearsOnLeaving(FormFocus field, int number) const;
  // Go-to is possible from a neighbour number field that names another
  // station of the map.
  bool CanGoTo(FormFocus focus, const StationForm& form) const;

  // The focus at the end of the previous event, None before the first.
  FormFocus LastFocus() const { return Last; }
  // Notes the focus at the end of an event: the field that was left, if the
  // focus moved.
  std::optional<FormFocus> NoteFocus(FormFocus now);

  // Each move stores the form into the station shown, the focused field
  // checked first, and says whether it moved; one with nowhere to go
  // stores nothing.
  bool ToNext(const StationForm& form, FormFocus focused);
  bool ToPrevious(const StationForm& form, FormFocus focused);
  bool ToFirst(const StationForm& form, FormFocus focused);
  bool ToLast(const StationForm& form, FormFocus focused);
  // To the neighbour named where the focus was at the end of the previous
  // event (a button pressed by the mouse takes no focus).
  bool ToNeighbour(const StationForm& form, FormFocus focused);
  // A blank station at the end, counted before the one shown is stored, so
  // that a link to it typed just before is kept. With no station shown the
  // form is dropped.
  NewStationOutcome NewStation(const StationForm& form, FormFocus focused);
  // Stores the form before the map is saved; false with no station shown.
  bool StoreShown(const StationForm& form, FormFocus focused);

 private:
  void Store(StationForm form, FormFocus focused);
  void MoveTo(std::size_t k, const StationForm& form, FormFocus focused);

  StationTable& Table;
  std::uint16_t Shown = 0;
  FormFocus Last;
};

}  // namespace rally::editor
