// The scorer's console: an 80-column scrolling text screen with a cursor,
// line input with echo, and single keys without echo. One interface, two
// implementations: the terminal stream and an in-memory screen for tests.
// All text is Kamenický bytes.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal/key_event.h"

namespace rally::console {

// Thrown by any console operation when Ctrl-Break (Ctrl-C) is noticed, and by
// reads at the end of a scripted input. The scorer's main writes "^C" and a
// line end and ends with exit status 255.
class CtrlBreak : public std::exception {
 public:
  const char* what() const noexcept override { return "Ctrl-Break"; }
};

class Console {
 public:
  virtual ~Console() = default;

  // Clears the screen in the current colours; cursor to column 1 of row 1.
  virtual void Clear() = 0;
  // Text colour 0..15; of the background only the low three bits count.
  virtual void SetColours(int text, int background) = 0;
  // Cursor to column (1-based) of the current row / of the row above.
  virtual void CursorToColumn(int column) = 0;
  virtual void CursorToColumnAbove(int column) = 0;
  // Writes at the cursor in the current colours; the cursor moves on.
  virtual void Write(std::string_view text) = 0;
  // Cursor to column 1 of the next row; on the last row the screen scrolls
  // up one row and the new row takes the current colours.
  virtual void LineEnd() = 0;
  // Reads a line with echo and Backspace editing, ended by Enter, which is
  // echoed as a line end; the same loop on every console (LineInput).
  std::string ReadLine();
  // Reads one key without echo.
  virtual term::KeyPress ReadKey() = 0;
  // The terminal bell.
  virtual void Bell() = 0;
  // Backspace's echo: the cursor back one column and that cell blanked in
  // the current colours; nothing in column 1.
  virtual void RubOut() = 0;
};

// Reads a whole number from lines, as the old console did: lines holding only
// spaces and tabs are passed over; the first word is the number (optional
// sign, decimal digits or "$" and hex digits). Returns nothing when that word
// is not a whole number (the rest of the line is dropped either way).
std::optional<std::int64_t> ReadWholeNumber(Console& console);

}  // namespace rally::console
