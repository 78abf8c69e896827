/*
 * Replays a terminal byte stream into rows of characters, with a parallel grid of background
 * colours. The constructor reads the stream once from front to back, handing text to Put and
 * escape sequences to Sequence, which moves the cursor, starts pages or passes colours on. rows_
 * and backgrounds_ must grow together, because both are indexed by the same row and column.
 */
#include "testing/scoring_model/stream_screen.h"

#include <algorithm>
#include <cstdlib>

#include "common/utf8.h"

namespace rally::model {

namespace {

std::string ToUtf8(std::u32string_view text) {
  std::string out;
  for (const char32_t c : text) AppendUtf8(out, c);
  return out;
}

}  // namespace

StreamScreen::StreamScreen(std::string_view utf8) {
  while (!utf8.empty()) {
    if (utf8[0] == '\x1b' && utf8.size() > 1 && utf8[1] == '[') {
      // Looks for the final byte of the sequence: ESC [ 12 G gives the parameters 12 and the final
      // G. A sequence cut off by the end of the stream is dropped.
      std::size_t end = 2;
      while (end < utf8.size() && !(utf8[end] >= 0x40 && utf8[end] <= 0x7e)) ++end;
      if (end == utf8.size()) break;
      Sequence(utf8.substr(2, end - 2), utf8[end]);
      utf8.remove_prefix(end + 1);
    } else if (utf8[0] == '\r') {
      column_ = 0;
      utf8.remove_prefix(1);
    } else if (utf8[0] == '\a') {  // the bell of a refused step
      utf8.remove_prefix(1);
    } else if (utf8[0] == '\n') {
      // Keeps the column, since only CR resets it. A row is added only below the last one; after a
      // move up, LF returns to a row that exists.
      if (++row_ == rows_.size()) {
        rows_.emplace_back();
        backgrounds_.emplace_back();
      }
      utf8.remove_prefix(1);
    } else {
      const Utf8Char c = DecodeUtf8(utf8);
      Put(c.What == Utf8Char::Kind::Character ? c.Code : U'?');
      // Takes at least one byte, so undecodable input cannot hold the loop in place.
      utf8.remove_prefix(std::max<std::size_t>(c.Length, 1));
    }
  }
}

void StreamScreen::Put(char32_t c) {
  std::u32string& row = rows_[row_];
  std::vector<int>& backgrounds = backgrounds_[row_];
  // Cells skipped by a column move become blanks with background -1, as never written.
  if (row.size() <= column_) {
    row.resize(column_ + 1, U' ');
    backgrounds.resize(column_ + 1, -1);
  }
  backgrounds[column_] = background_;
  row[column_++] = c;
}

void StreamScreen::Sequence(std::string_view parameters, char final) {
  const std::size_t n =
      parameters.empty() ? 1 : std::strtoul(std::string(parameters).c_str(), nullptr, 10);
  switch (final) {
    case 'G':
      column_ = n - 1;
      break;
    case 'A':
      // Stops at the top of the current page without letting the unsigned row wrap: on row 11 of a
      // page starting at 10, three up gives 10.
      row_ = row_ > page_ + n ? row_ - n : page_;
      break;
    case 'm':
      Colours(parameters);
      break;
    case 'J':  // a clear: the rows so far stay, a new page begins
      page_ = rows_.size();
      rows_.emplace_back();
      backgrounds_.emplace_back();
      row_ = page_;
      column_ = 0;
      break;
    default:  // the home of the page that follows a clear
      break;
  }
}

// Applies the numbers from left to right, so 0;44 resets first and ends at 44. Others, such as
// text colours, are passed over.
void StreamScreen::Colours(std::string_view parameters) {
  while (!parameters.empty()) {
    const std::size_t end = std::min(parameters.find(';'), parameters.size());
    const int value = std::atoi(std::string(parameters.substr(0, end)).c_str());
    if (value == 0 || value == 49) background_ = -1;
    if (value >= 40 && value <= 47) background_ = value;
    parameters.remove_prefix(std::min(end + 1, parameters.size()));
  }
}

std::string StreamScreen::Row(std::size_t row) const {
  std::u32string text = rows_.at(row);
  while (!text.empty() && text.back() == U' ') text.pop_back();
  return ToUtf8(text);
}

// Rows count from 0 but columns from 1. A column past the row's end gives -1, while a missing row
// throws.
int StreamScreen::Background(std::size_t row, std::size_t column) const {
  const std::vector<int>& backgrounds = backgrounds_.at(row);
  return column <= backgrounds.size() ? backgrounds[column - 1] : -1;
}

std::string StreamScreen::Columns(std::size_t row, std::size_t first, std::size_t count) const {
  const std::u32string& text = rows_.at(row);
  if (text.size() < first) return "";
  return ToUtf8(std::u32string_view(text).substr(first - 1, count));
}

}  // namespace rally::model
