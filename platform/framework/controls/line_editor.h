// The editing model of a one-line text field: text of at most MaxLen
// Kamenický bytes, cursor, horizontal scroll and selection. It knows keys
// but nothing of views, so it can be tested on its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rally::ui {

class LineEditor {
 public:
  explicit LineEditor(int maxLen);

  std::string Data;
  int MaxLen = 0;
  int CurPos = 0;    // cursor, 0..Data.size()
  int FirstPos = 0;  // first byte shown
  int SelStart = 0;  // selection [SelStart, SelEnd); empty when equal
  int SelEnd = 0;
  bool OverwriteMode = false;

  // Acts on one key (PC key code and shift state). Returns whether the key
  // belongs to the field: printable characters, Backspace, Del, Ins, Left,
  // Right, Home, End and Ctrl-Y are taken (a refused character too); all
  // other keys are left to others.
  bool HandleKey(std::uint16_t keyCode, std::uint8_t shift);

  // Whole text selected with the cursor at the end, or no selection with the
  // cursor at the start.
  void SelectAll(bool enable);
  // The program's text (cut to MaxLen), whole text selected.
  void SetText(std::string_view text);

  // Moves the cursor; with extend the selection grows or shrinks with it.
  void MoveCursorTo(int pos, bool extend);
  // Selects from anchor to pos, the cursor at pos (a mouse drag).
  void SelectRange(int anchor, int pos);

  bool HasSelection() const { return SelStart < SelEnd; }
  // Brings every position back inside the text after outside changes.
  void Clamp();
  // Scrolls so that the cursor stands inside a view of `width` columns,
  // whose first and last column hold the scroll marks, leaving no blank room
  // at the right while text lies hidden at the left.
  void ScrollToCursor(int width);

 private:
  bool InsertChar(char c);
  void DeleteSelection();
  int Anchor() const;
};

}  // namespace rally::ui
