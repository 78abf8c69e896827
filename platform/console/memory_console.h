// The console as an in-memory screen: 80 columns, a configurable number of
// rows, scripted keyboard input. Tests run whole sessions against it and
// read the screen cell by cell. Rows and columns are counted from 1.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/console.h"

namespace rally::console {

struct Cell {
  char Byte = ' ';  // Kamenický
  std::uint8_t Text = 7;
  std::uint8_t Background = 0;
};

class MemoryConsole : public Console {
 public:
  static constexpr int kColumns = 80;

  explicit MemoryConsole(int rows = 25);

  void Clear() override;
  void SetColours(int text, int background) override;
  void CursorToColumn(int column) override;
  void CursorToColumnAbove(int column) override;
  void Write(std::string_view text) override;
  void LineEnd() override;
  term::KeyPress ReadKey() override;
  void Bell() override;
  void RubOut() override;

  // Scripted input, read in the order given. Reading past its end throws
  // CtrlBreak, as the terminal console does at the end of a script.
  void TypeKey(term::KeyPress key);
  void TypeKey(std::uint16_t keyCode, std::uint8_t shift = 0);
  // Each byte as the key it stands for: CR or LF is Enter, BS Backspace,
  // 0x03 Ctrl-C, other bytes Kamenický characters.
  void TypeText(std::string_view kamenicky);
  // The text and Enter.
  void TypeLine(std::string_view kamenicky);
  std::size_t PendingKeys() const { return input_.size(); }

  int Rows() const { return rows_; }
  const Cell& At(int row, int column) const;
  // The 80 bytes of a row, and the same as UTF-8 with trailing blanks cut.
  std::string RowText(int row) const;
  std::string RowUtf8(int row) const;
  // Rows that scrolled off the top, oldest first (Kamenický, 80 bytes each).
  const std::vector<std::string>& ScrolledOff() const { return scrolledOff_; }

  // After the 80th column is written the cursor stands at 81 and the wrap to
  // the next row waits for the next character, as on a terminal.
  int CursorRow() const { return row_; }
  int CursorColumn() const { return column_; }
  int TextColour() const { return text_; }
  int BackgroundColour() const { return background_; }
  int BellCount() const { return bells_; }

 private:
  Cell& CellAt(int row, int column);
  void Put(char byte);
  void ScrollUp();

  int rows_;
  std::vector<Cell> cells_;
  std::vector<std::string> scrolledOff_;
  std::deque<term::KeyPress> input_;
  int row_ = 1;
  int column_ = 1;
  std::uint8_t text_ = 7;
  std::uint8_t background_ = 0;
  int bells_ = 0;
};

}  // namespace rally::console
