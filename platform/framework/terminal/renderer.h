// Turns the screen model into terminal output: only the cells that changed
// since the last frame, one string per frame (the presenter writes it with
// one write call). Cursor moves are CUP across rows, CHA within a row, none
// when the next changed cell follows the last one written; SGR only where the
// colour changes (PC colours mapped to the ANSI order). Every byte shows as
// its glyph: nothing from the screen model reaches the terminal as a control
// code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/framework/screen_buffer.h"

namespace rally::ui {

struct TFrameStats {
  std::size_t Bytes = 0;
  int CellsWritten = 0;
  int CellsSkipped = 0;
};

class TRenderer {
 public:
  // The bytes that bring the terminal from the last frame to `screen`;
  // empty when nothing changed.
  std::string Render(const TScreenBuffer& screen);

  // The terminal's content is unknown (start, after a resize or the size
  // notice): the next frame writes every cell and sets colour and cursor.
  void Invalidate();

  const TFrameStats& LastFrame() const { return Last; }
  std::size_t TotalBytes() const { return Total; }

 private:
  void MoveTo(std::string& out, int x, int y);
  void SetColour(std::string& out, std::uint8_t attr);
  void PlaceCursor(std::string& out, const TScreenCursor& cursor);

  TScreenBuffer Shown;
  bool Known = false;  // Shown is what the terminal shows
  int CursorX = -1;    // where the terminal's cursor is, -1 unknown
  int CursorY = -1;
  int ColourSent = -1;   // last attribute sent, -1 unknown
  int CursorShown = -1;  // 0 hidden, 1 shown, -1 unknown
  int CursorShape = -1;  // 0 line, 1 block, -1 unknown
  TFrameStats Last;
  std::size_t Total = 0;
};

}  // namespace rally::ui
