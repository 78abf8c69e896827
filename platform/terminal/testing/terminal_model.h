// A small terminal for tests: it replays what a program sent and shows the
// cells, colours and cursor that result. It understands only what the
// programs here send, and it is strict where real terminals differ: a move
// or a character that depends on how a terminal treats its last column, a
// move past an edge, a line feed and anything it cannot read are faults.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rally::term::testing {

struct ModelCell {
  char32_t Glyph = U' ';
  int Text = -1;  // SGR colour numbers; -1 the terminal's own colour
  int Background = -1;

  friend bool operator==(const ModelCell&, const ModelCell&) = default;
};

class TerminalModel {
 public:
  static constexpr int kWidth = 80;
  static constexpr int kHeight = 25;

  TerminalModel();

  // Bytes as the program wrote them; a sequence may end in one call and
  // go on in the next.
  void Feed(std::string_view bytes);

  const ModelCell& At(int x, int y) const { return Cells[y * kWidth + x]; }
  std::string RowText(int y) const;  // UTF-8

  int CursorX() const { return X; }
  int CursorY() const { return Y; }
  bool CursorVisible() const { return Visible; }
  // 2 block, 4 line, 0 the terminal's own.
  int CursorShape() const { return Shape; }

  // What a real terminal might have done otherwise, or what was not
  // understood; empty while all was plain.
  const std::vector<std::string>& Faults() const { return FaultList; }

  // Cells, colours and cursor the same (the faults are not compared).
  bool SameView(const TerminalModel& other) const { return DifferenceFrom(other).empty(); }
  // The first thing that differs, in words; empty when none does.
  std::string DifferenceFrom(const TerminalModel& other) const;

 private:
  void Print(char32_t glyph);
  void Control(unsigned char byte);
  void Sequence(std::string_view params, char final);
  void Sgr(std::string_view params);
  void MoveBy(int dx, int dy, const char* name);
  void Clear();
  void Fault(std::string what);

  std::vector<ModelCell> Cells;
  std::string Pending;  // an unfinished UTF-8 or escape sequence
  int X = 0;
  int Y = 0;
  bool WaitingToWrap = false;  // a character went into the last column
  bool ColumnCertain = true;   // false after a relative move from there
  bool Visible = true;
  int Shape = 0;
  int Text = -1;
  int Background = -1;
  std::vector<std::string> FaultList;
};

}  // namespace rally::term::testing
