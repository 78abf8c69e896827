/*
 * Moves the focus between direction rows by slot number: RowAt adds the step to the slot of the
 * row, and DirectionOfSlot yields no direction past either end, while the field, and so the
 * column, stays the same.
 */
#include "programs/zorvanek/form_focus.h"

namespace rally::editor {

namespace {

std::optional<FormFocus> RowAt(FormFocus focus, int step) {
  if (!focus.InRow()) return std::nullopt;
  const std::optional<Direction> row =
      DirectionOfSlot(static_cast<std::size_t>(static_cast<int>(SlotOf(focus.Row)) + step));
  if (!row) return std::nullopt;
  return FormFocus{focus.Field, *row};
}

}  // namespace

std::optional<FormFocus> RowAbove(FormFocus focus) {
  return RowAt(focus, -1);
}

std::optional<FormFocus> RowBelow(FormFocus focus) {
  return RowAt(focus, +1);
}

}  // namespace rally::editor
