#include "platform/framework/terminal/renderer.h"

#include <array>

#include "common/kamenicky.h"

namespace rally::ui {
namespace {

// Kamenický byte to the UTF-8 of its display glyph; each glyph fills one
// cell, so the cursor steps one column per glyph.
const std::array<std::string, 256>& Glyphs() {
  // Converted once, on the first call; after that a frame only indexes the table.
  static const std::array<std::string, 256> glyphs = [] {
    std::array<std::string, 256> table;
    for (int b = 0; b < 256; ++b) table[b] = KamenickyToUtf8(std::string(1, static_cast<char>(b)));
    return table;
  }();
  return glyphs;
}

int TextColour(std::uint8_t attr) {
  return attr & 0x0F;
}
int BackgroundColour(std::uint8_t attr) {
  return (attr >> 4) & 0x07;
}

// The same on the terminal: bytes with one glyph (0x00 and the space, the
// two section signs) and attributes that differ only in the bit a
// background does not show look alike.
bool LookAlike(const TCell& a, const TCell& b) {
  return kKamenickyGlyphs[a.Char] == kKamenickyGlyphs[b.Char] &&
         TextColour(a.Attr) == TextColour(b.Attr) &&
         BackgroundColour(a.Attr) == BackgroundColour(b.Attr);
}

}  // namespace

void TRenderer::Invalidate() {
  Known = false;
  Cursor = {};
  Colours.Forget();
  CursorShown = -1;
  CursorShape = -1;
}

std::optional<std::string> TRenderer::Reprint(int y, int from, int to) const {
  // Longer than the longest relative move, a reprint never wins.
  constexpr std::size_t kWorthIt = 5;
  std::string out;
  for (int x = from; x < to; ++x) {
    const TCell& cell = Shown.At(x, y);
    if (!Colours.InForce(TextColour(cell.Attr), BackgroundColour(cell.Attr))) return std::nullopt;
    out += Glyphs()[cell.Char];
    if (out.size() > kWorthIt) return std::nullopt;
  }
  return out;
}

void TRenderer::MoveTo(std::string& out, int x, int y) {
  out += term::ShortestMove(Cursor, y, x,
                            [this](int row, int from, int to) { return Reprint(row, from, to); });
  Cursor = {y, x};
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
      if (Known && LookAlike(cell, Shown.At(x, y))) {
        ++Last.CellsSkipped;
        continue;
      }
      MoveTo(out, x, y);
      out += Colours.Switch(TextColour(cell.Attr), BackgroundColour(cell.Attr));
      out += glyphs[cell.Char];
      Shown.At(x, y) = cell;
      // After the last column the terminal waits to wrap: the column is
      // not to be relied on.
      Cursor = {y, x + 1 < kScreenWidth ? x + 1 : -1};
      ++Last.CellsWritten;
    }
  }
  Known = true;
  PlaceCursor(out, screen.Cursor);
  Last.Bytes = out.size();
  Total += out.size();
  return out;
}

}  // namespace rally::ui
