// Which field of the station form has the focus: the name, the abbreviation,
// or the neighbour number or distance of one direction's row. The buttons
// are no field.
#pragma once

#include <cstdint>
#include <optional>

#include "rally/map/direction.h"

namespace rally::editor {

enum class FormField : std::uint8_t { None, Name, Abbreviation, Neighbour, Distance };

struct FormFocus {
  FormField Field = FormField::None;
  Direction Row = Direction::North;  // North for a field outside the rows

  static constexpr FormFocus On(FormField field) { return {field, Direction::North}; }
  static constexpr FormFocus OnNeighbour(Direction row) { return {FormField::Neighbour, row}; }
  static constexpr FormFocus OnDistance(Direction row) { return {FormField::Distance, row}; }

  constexpr bool InRow() const {
    return Field == FormField::Neighbour || Field == FormField::Distance;
  }

  bool operator==(const FormFocus&) const = default;
};

// The same column one row up or down; none from the first or the last row,
// nor from a field outside the rows.
std::optional<FormFocus> RowAbove(FormFocus focus);
std::optional<FormFocus> RowBelow(FormFocus focus);

}  // namespace rally::editor
