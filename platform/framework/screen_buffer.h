// The 80 x 25 screen model: a Kamenický byte and a colour attribute per cell
// (foreground in the low four bits, background in the next three), plus the
// hardware cursor. Views draw into it; a presenter shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/framework/geometry.h"

namespace rally::ui {

inline constexpr int kScreenWidth = 80;
inline constexpr int kScreenHeight = 25;

struct TCell {
  std::uint8_t Char = ' ';
  std::uint8_t Attr = 0x07;

  friend bool operator==(const TCell&, const TCell&) = default;
};

struct TScreenCursor {
  bool Visible = false;
  bool Block = false;  // overwrite mode shows a block, insert mode a line
  TPoint Where;

  friend bool operator==(const TScreenCursor&, const TScreenCursor&) = default;
};

class TScreenBuffer {
 public:
  TScreenBuffer() { Fill(TCell{}); }

  TCell& At(int x, int y) { return Cells[Index(x, y)]; }
  const TCell& At(int x, int y) const { return Cells[Index(x, y)]; }
  static bool Holds(TPoint p) {
    return p.X >= 0 && p.X < kScreenWidth && p.Y >= 0 && p.Y < kScreenHeight;
  }
  void Fill(TCell cell) { Cells.fill(cell); }

  // Row y as the user sees it, in UTF-8 (every byte through the display
  // table); Width cells from column x.
  std::string Text(int x, int y, int width) const;
  std::string RowText(int y) const { return Text(0, y, kScreenWidth); }

  TScreenCursor Cursor;

  friend bool operator==(const TScreenBuffer&, const TScreenBuffer&) = default;

 private:
  static int Index(int x, int y) { return y * kScreenWidth + x; }

  std::array<TCell, kScreenWidth * kScreenHeight> Cells;
};

}  // namespace rally::ui
