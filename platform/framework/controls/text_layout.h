// Lays out a static text in a box of a given width: character 13 starts a
// new line, character 3 at the start of a line centres that line, and lines
// longer than the width wrap at word boundaries.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rally::ui {

inline constexpr char kTextNewLine = 13;
inline constexpr char kTextCentre = 3;

struct TextRow {
  int Column = 0;
  std::string Text;
};

// Every row the text needs, first row first. A word longer than the width is
// cut at the width; the blanks at a wrap are dropped; an LF after a 13 is
// part of the line end.
std::vector<TextRow> LayoutText(std::string_view text, int width);

}  // namespace rally::ui
