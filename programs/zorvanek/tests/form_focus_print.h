// A focus as a failing test shows it: "Neighbour/SV".
#pragma once

#include <ostream>

#include "programs/zorvanek/form_focus.h"

namespace rally::editor {

inline void PrintTo(const FormFocus& focus, std::ostream* out) {
  constexpr const char* kFields[] = {"None", "Name", "Abbreviation", "Neighbour", "Distance"};
  *out << kFields[static_cast<int>(focus.Field)];
  if (focus.InRow()) *out << "/" << DirectionLabel(focus.Row);
}

}  // namespace rally::editor
