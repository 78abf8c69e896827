/*
 * Keeps the screen as one row-major vector of cells and the keyboard as a queue. Write passes
 * bytes to Put, which wraps through LineEnd, which in turn scrolls on the last row. ReadKey takes
 * from the queue that the Type calls fill, so a script has to be queued before it is read.
 */
#include "platform/console/memory_console.h"

#include <algorithm>
#include <stdexcept>

#include "common/kamenicky.h"
#include "platform/terminal/pc_keys.h"

namespace rally::console {

// A request for 0 rows or fewer gives one row, so the cursor's start at row 1 is always on the
// screen.
MemoryConsole::MemoryConsole(int rows)
    : rows_(std::max(rows, 1)), cells_(static_cast<std::size_t>(rows_) * kColumns) {}

// Unlike At, this does not check the range; callers keep the cursor on the screen. Row 2, column 1
// is index 80.
Cell& MemoryConsole::CellAt(int row, int column) {
  return cells_[static_cast<std::size_t>(row - 1) * kColumns +
                static_cast<std::size_t>(column - 1)];
}

const Cell& MemoryConsole::At(int row, int column) const {
  if (row < 1 || row > rows_ || column < 1 || column > kColumns)
    throw std::out_of_range("MemoryConsole::At outside the screen");
  return cells_[static_cast<std::size_t>(row - 1) * kColumns +
                static_cast<std::size_t>(column - 1)];
}

void MemoryConsole::Clear() {
  std::fill(cells_.begin(), cells_.end(), Cell{' ', text_, background_});
  row_ = 1;
  column_ = 1;
}

void MemoryConsole::SetColours(int text, int background) {
  text_ = static_cast<std::uint8_t>(text & 15);
  background_ = static_cast<std::uint8_t>(background & 7);
}

void MemoryConsole::CursorToColumn(int column) {
  column_ = std::clamp(column, 1, kColumns);
}

void MemoryConsole::CursorToColumnAbove(int column) {
  row_ = std::max(row_ - 1, 1);
  CursorToColumn(column);
}

void MemoryConsole::Put(char byte) {
  // The waiting wrap is carried out here, before the byte is stored, because column 81 has no cell
  // of its own.
  if (column_ > kColumns) LineEnd();
  CellAt(row_, column_) = Cell{byte, text_, background_};
  ++column_;
}

void MemoryConsole::Write(std::string_view text) {
  for (char byte : text) Put(byte);
}

void MemoryConsole::ScrollUp() {
  // Row 1 has to be saved first: the move below overwrites it with row 2.
  scrolledOff_.push_back(RowText(1));
  std::move(cells_.begin() + kColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kColumns, cells_.end(), Cell{' ', text_, background_});
}

void MemoryConsole::LineEnd() {
  column_ = 1;
  if (row_ == rows_) {
    ScrollUp();
  } else {
    ++row_;
  }
}

term::KeyPress MemoryConsole::ReadKey() {
  if (input_.empty()) throw CtrlBreak();
  const term::KeyPress key = input_.front();
  input_.pop_front();
  // The Ctrl-C has already left the queue, so a later read goes on with the key after it.
  if (key.KeyCode == term::kKeyCtrlC) throw CtrlBreak();
  return key;
}

void MemoryConsole::RubOut() {
  // Erasing never goes back to the row above. From column 81 it blanks column 80.
  if (column_ == 1) return;
  --column_;
  CellAt(row_, column_) = Cell{' ', text_, background_};
}

void MemoryConsole::Bell() {
  ++bells_;
}

void MemoryConsole::TypeKey(term::KeyPress key) {
  input_.push_back(key);
}

void MemoryConsole::TypeKey(std::uint16_t keyCode, std::uint8_t shift) {
  input_.push_back(term::KeyPress{keyCode, shift});
}

void MemoryConsole::TypeText(std::string_view kamenicky) {
  for (char byte : kamenicky) input_.push_back(term::KeyFromByte(static_cast<unsigned char>(byte)));
}

void MemoryConsole::TypeLine(std::string_view kamenicky) {
  TypeText(kamenicky);
  input_.push_back(term::KeyPress{term::kKeyEnter, 0});
}

std::string MemoryConsole::RowText(int row) const {
  std::string text;
  text.reserve(kColumns);
  for (int column = 1; column <= kColumns; ++column) text += At(row, column).Byte;
  return text;
}

std::string MemoryConsole::RowUtf8(int row) const {
  std::string text = RowText(row);
  // On a blank row the search gives npos, and npos + 1 is 0, so the whole text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return KamenickyToUtf8(text);
}

}  // namespace rally::console
