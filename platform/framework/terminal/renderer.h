// Turns the screen model into terminal output: only the cells that changed
// since the last frame, one string per frame (the presenter writes it with
// one write call). It keeps what the terminal shows, the colours in force
// and where the cursor is, and reaches each changed cell by the shortest
// move (see platform/terminal/cursor_moves.h); SGR only for the colour that
// differs. Every byte shows as its glyph: nothing from the screen model
// reaches the terminal as a control code.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/framework/screen_buffer.h"
#include "platform/terminal/colour_state.h"
#include "platform/terminal/cursor_moves.h"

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
  std::optional<std::string> Reprint(int y, int from, int to) const;
  void PlaceCursor(std::string& out, const TScreenCursor& cursor);

  TScreenBuffer Shown;
  bool Known = false;  // Shown is what the terminal shows
  term::CursorPlace Cursor;
  term::ColourState Colours;
  int CursorShown = -1;  // 0 hidden, 1 shown, -1 unknown
  int CursorShape = -1;  // 0 line, 1 block, -1 unknown
  TFrameStats Last;
  std::size_t Total = 0;
};

}  // namespace rally::ui
