/*
 * Lays out ranked places as a padded table in three passes: every cell becomes a string, each
 * column's width is measured, then the lines are written. No line can be written earlier, because
 * the last row may still widen a column. Unscored participants are appended outside the table and
 * do not affect its widths.
 */
#include "rally/standings/standings_text.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "common/utf8.h"
#include "rally/standings/standings_columns.h"

namespace rally::standings {

namespace {

// Columns the text takes on a terminal: combining marks none, wide East
// Asian characters two, every other character one.
std::size_t DisplayWidth(std::string_view utf8) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Char c = DecodeUtf8(utf8.substr(i));
    i += c.Length;
    const auto code = static_cast<UChar32>(c.Code);
    const auto category = u_charType(code);
    // A "C" followed by a combining caron measures 1, the same as the single character "Č".
    if (category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK || category == U_FORMAT_CHAR)
      continue;
    const auto eastAsian = u_getIntPropertyValue(code, UCHAR_EAST_ASIAN_WIDTH);
    width += (eastAsian == U_EA_WIDE || eastAsian == U_EA_FULLWIDTH) ? 2 : 1;
  }
  return width;
}

std::string Padding(std::size_t width, std::string_view text) {
  // The min keeps the unsigned subtraction from wrapping when the text is wider than the column;
  // width 11 with "Jan" gives 8 blanks.
  return std::string(width - std::min(width, DisplayWidth(text)), ' ');
}

}  // namespace

std::string StandingsText(const std::vector<StandingsPlace>& places,
                          const std::vector<UnscoredParticipant>& unscored) {
  using Row = std::array<std::string, kStandingsHeaders.size()>;
  std::vector<Row> rows;
  rows.reserve(places.size() + 1);
  Row header;
  std::copy(kStandingsHeaders.begin(), kStandingsHeaders.end(), header.begin());
  rows.push_back(header);
  for (const StandingsPlace& place : places) {
    Row row;
    row[0] = std::to_string(place.Rank) + ".";
    row[1] = place.Participant->Name;
    const auto figures = StandingsFigures(*place.Participant);
    // Rank and name take cells 0 and 1, so the figures must number no more than the headings less
    // two.
    for (std::size_t k = 0; k < figures.size(); ++k) row[k + 2] = std::to_string(figures[k]);
    rows.push_back(std::move(row));
  }

  // The header row is measured too, so a column is at least as wide as its heading even with no
  // places.
  std::array<std::size_t, kStandingsHeaders.size()> widths{};
  for (const Row& row : rows)
    for (std::size_t k = 0; k < row.size(); ++k)
      widths[k] = std::max(widths[k], DisplayWidth(row[k]));

  std::string text;
  for (const Row& row : rows) {
    for (std::size_t k = 0; k < row.size(); ++k) {
      if (k > 0) text += "  ";
      // The name is the one column read from the left.
      if (k == 1) {
        text += row[k] + Padding(widths[k], row[k]);
      } else {
        text += Padding(widths[k], row[k]) + row[k];
      }
    }
    text += '\n';
  }
  if (!unscored.empty()) text.append("\n").append(kUnscoredHeading).append(":\n");
  for (const UnscoredParticipant& p : unscored) text.append("  ").append(UnscoredLine(p)) += '\n';
  return text;
}

}  // namespace rally::standings
