/*
 * Compares each frame with the one before and builds escape sequences for the differences. Render
 * walks the cells row by row and adds a move, a colour and a glyph for each changed one; the
 * cursor comes last, because writing cells moves it. The private fields mirror what the terminal
 * has been told, so a returned string must be written whole and in order, and other output to the
 * terminal calls for Invalidate before the next frame.
 */
#include "platform/framework/terminal/renderer.h"

#include <array>

#include "common/kamenicky.h"
#include "platform/terminal/colours.h"

namespace rally::ui {
namespace {

// Kamenický byte to the UTF-8 of its display glyph.
const std::array<std::string, 256>& Glyphs() {
  // Converted once, on the first call; after that a frame only indexes the table.
  static const std::array<std::string, 256> glyphs = [] {
    std::array<std::string, 256> table;
    for (int b = 0; b < 256; ++b) table[b] = KamenickyToUtf8(std::string(1, static_cast<char>(b)));
    return table;
  }();
  return glyphs;
}

int Foreground(int attr) {
  return attr & 0x0F;
}
// Bit 7 is dropped: 0x1F and 0x9F both give background 1, and SetColour sends nothing between
// them.
int Background(int attr) {
  return (attr >> 4) & 0x07;
}

}  // namespace

void TRenderer::Invalidate() {
  Known = false;
  CursorX = CursorY = -1;
  ColourSent = -1;
  CursorShown = -1;
  CursorShape = -1;
}

void TRenderer::MoveTo(std::string& out, int x, int y) {
  if (x == CursorX && y == CursorY) return;
  // Terminal columns count from 1, so x = 9 on the same row is sent as column 10.
  if (y == CursorY && CursorX >= 0) {
    out += "\x1b[" + std::to_string(x + 1) + "G";
  } else {
    out += "\x1b[" + std::to_string(y + 1) + ";" + std::to_string(x + 1) + "H";
  }
  CursorX = x;
  CursorY = y;
}

void TRenderer::SetColour(std::string& out, std::uint8_t attr) {
  const int shown = ColourSent;
  if (shown >= 0 && Foreground(shown) == Foreground(attr) && Background(shown) == Background(attr))
    return;
  out += "\x1b[";
  // Only the half that changed is sent: from 0x07 to 0x17 just the background code. The semicolon
  // is needed only when both go out.
  if (shown < 0 || Foreground(shown) != Foreground(attr)) {
    out += std::to_string(term::SgrForeground(Foreground(attr)));
    if (shown < 0 || Background(shown) != Background(attr)) out += ";";
  }
  if (shown < 0 || Background(shown) != Background(attr))
    out += std::to_string(term::SgrBackground(Background(attr)));
  out += "m";
  ColourSent = attr;
}

void TRenderer::PlaceCursor(std::string& out, const TScreenCursor& cursor) {
  const bool visible = cursor.Visible && TScreenBuffer::Holds(cursor.Where);
  // A position outside the screen counts as hidden, and a hidden cursor is neither moved nor
  // reshaped.
  if (visible) {
    MoveTo(out, cursor.Where.X, cursor.Where.Y);
    const int shape = cursor.Block ? 1 : 0;
    if (shape != CursorShape) out += cursor.Block ? "\x1b[2 q" : "\x1b[4 q";
    CursorShape = shape;
  }
  if ((visible ? 1 : 0) != CursorShown) out += visible ? "\x1b[?25h" : "\x1b[?25l";
  CursorShown = visible ? 1 : 0;
}

std::string TRenderer::Render(const TScreenBuffer& screen) {
  const auto& glyphs = Glyphs();
  std::string out;
  Last = TFrameStats{};
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const TCell& cell = screen.At(x, y);
      if (Known && cell == Shown.At(x, y)) {
        ++Last.CellsSkipped;
        continue;
      }
      MoveTo(out, x, y);
      SetColour(out, cell.Attr);
      out += glyphs[cell.Char];
      // Past the last column the terminal waits to wrap: the next cell
      // always needs a move.
      ++CursorX;
      ++Last.CellsWritten;
    }
  }
  Shown = screen;
  Known = true;
  PlaceCursor(out, screen.Cursor);
  Last.Bytes = out.size();
  Total += out.size();
  return out;
}

}  // namespace rally::ui
