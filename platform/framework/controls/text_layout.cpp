/*
 * Turns a text into positioned rows. LayoutText cuts it at character 13, strips a leading centring
 * mark and passes each line to WrapLine. WrapLine appends the rows to the shared vector, so they
 * come out in order.
 */
#include "platform/framework/controls/text_layout.h"

#include <cstddef>

namespace rally::ui {

namespace {

// Splits one logical line (no line ends inside) into rows of at most width.
void WrapLine(std::string_view line, int width, bool centred, std::vector<TextRow>& rows) {
  const auto limit = static_cast<std::size_t>(width);
  std::size_t start = 0;
  // The body runs at least once, so an empty line still gives a blank row.
  do {
    std::size_t end = line.size();
    std::size_t next = end;
    if (end - start > limit) {
      // Break before the last word that does not fit, at its blanks.
      std::size_t cut = start + limit;
      if (line[cut] == ' ') {
        end = cut;
      } else {
        std::size_t blank = line.rfind(' ', cut);
        while (blank != std::string_view::npos && blank > start && line[blank - 1] == ' ') --blank;
        // A blank at or before start would give an empty row, so an overlong word is cut at the
        // width instead.
        end = (blank != std::string_view::npos && blank > start) ? blank : cut;
      }
      next = end;
      while (next < line.size() && line[next] == ' ') ++next;
    }
    std::string_view row = line.substr(start, end - start);
    while (!row.empty() && row.back() == ' ' && next < line.size()) row.remove_suffix(1);
    // The division rounds down: 4 characters in 10 columns start at 3.
    const int column = centred ? (width - static_cast<int>(row.size())) / 2 : 0;
    rows.push_back(TextRow{column < 0 ? 0 : column, std::string(row)});
    start = next;
  } while (start < line.size());
}

}  // namespace

std::vector<TextRow> LayoutText(std::string_view text, int width) {
  std::vector<TextRow> rows;
  // WrapLine needs a width of at least 1; with 0 its loop might not advance.
  if (width <= 0) return rows;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find(kTextNewLine, pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    const bool centred = !line.empty() && line.front() == kTextCentre;
    if (centred) line.remove_prefix(1);
    WrapLine(line, width, centred, rows);
    pos = end;
    if (pos < text.size()) {
      ++pos;
      if (pos < text.size() && text[pos] == '\n') ++pos;
    }
  }
  return rows;
}

}  // namespace rally::ui
