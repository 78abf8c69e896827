/*
 * HandleKey maps keys to cursor moves, deletions and InsertChar, all working on the same text,
 * cursor and selection. While a selection exists the cursor stands at one of its ends, and Anchor
 * finds the fixed end from that. Editing does not scroll: the owner calls ScrollToCursor
 * afterwards with its width, which the model does not store.
 */
#include "platform/framework/controls/line_editor.h"

#include <algorithm>

#include "platform/terminal/key_event.h"

namespace rally::ui {

namespace {

int TextLength(const std::string& s) {
  return static_cast<int>(s.size());
}

}  // namespace

// A negative limit would become a huge size in SetText and cut nothing.
LineEditor::LineEditor(int maxLen) : MaxLen(std::max(0, maxLen)) {}

bool LineEditor::HandleKey(std::uint16_t keyCode, std::uint8_t shift) {
  Clamp();
  const bool extend = (shift & term::kShiftPressed) != 0;
  switch (keyCode) {
    case term::kKeyLeft:
      MoveCursorTo(CurPos - 1, extend);
      return true;
    case term::kKeyRight:
      MoveCursorTo(CurPos + 1, extend);
      return true;
    case term::kKeyHome:
      MoveCursorTo(0, extend);
      return true;
    case term::kKeyEnd:
      MoveCursorTo(TextLength(Data), extend);
      return true;
    case term::kKeyBackspace:
      if (HasSelection()) {
        DeleteSelection();
      } else if (CurPos > 0) {
        Data.erase(static_cast<std::size_t>(--CurPos), 1);
      }
      return true;
    case term::kKeyDel:
      if (HasSelection()) {
        DeleteSelection();
      } else if (CurPos < TextLength(Data)) {
        Data.erase(static_cast<std::size_t>(CurPos), 1);
      }
      return true;
    case term::kKeyIns:
      OverwriteMode = !OverwriteMode;
      return true;
    case term::kKeyCtrlY:
      Data.clear();
      CurPos = SelStart = SelEnd = 0;
      return true;
    default:
      break;
  }
  const auto c = static_cast<unsigned char>(keyCode & 0xFF);
  // Keys with a zero low byte, such as Alt keys, fail here too. The unsigned type lets bytes from
  // 0x80 up through as text.
  if (c < 0x20 || c == 0x7F) return false;
  InsertChar(static_cast<char>(c));
  return true;
}

bool LineEditor::InsertChar(char c) {
  const int selected = SelEnd - SelStart;
  // Overwriting needs a character under the cursor and no selection; otherwise the character is
  // inserted.
  const bool replaces = OverwriteMode && selected == 0 && CurPos < TextLength(Data);
  // With MaxLen 5 and five bytes of text, a selection of 2 gives 5 - 2 + 1 = 4 and fits, a plain
  // insert gives 6 and is refused. Testing before the deletion leaves a refused edit without
  // effect.
  const int newLength = TextLength(Data) - selected + (replaces ? 0 : 1);
  if (newLength > MaxLen) return false;
  DeleteSelection();
  if (replaces) {
    Data[static_cast<std::size_t>(CurPos)] = c;
  } else {
    Data.insert(static_cast<std::size_t>(CurPos), 1, c);
  }
  ++CurPos;
  return true;
}

void LineEditor::DeleteSelection() {
  if (!HasSelection()) return;
  Data.erase(static_cast<std::size_t>(SelStart), static_cast<std::size_t>(SelEnd - SelStart));
  CurPos = SelStart;
  SelEnd = SelStart;
}

int LineEditor::Anchor() const {
  // After typing, SelStart and SelEnd may lag behind the cursor, so an empty selection must start
  // from CurPos.
  if (!HasSelection()) return CurPos;
  return CurPos == SelStart ? SelEnd : SelStart;
}

void LineEditor::MoveCursorTo(int pos, bool extend) {
  if (extend) {
    SelectRange(Anchor(), pos);
    return;
  }
  CurPos = std::clamp(pos, 0, TextLength(Data));
  SelStart = SelEnd = CurPos;
}

void LineEditor::SelectRange(int anchor, int pos) {
  // Positions outside the text are allowed and clamped, so callers can pass CurPos - 1 at the
  // start.
  CurPos = std::clamp(pos, 0, TextLength(Data));
  anchor = std::clamp(anchor, 0, TextLength(Data));
  SelStart = std::min(anchor, CurPos);
  SelEnd = std::max(anchor, CurPos);
}

void LineEditor::SelectAll(bool enable) {
  Clamp();
  SelStart = 0;
  CurPos = SelEnd = enable ? TextLength(Data) : 0;
  FirstPos = 0;
}

void LineEditor::SetText(std::string_view text) {
  Data.assign(text.substr(0, static_cast<std::size_t>(MaxLen)));
  SelectAll(true);
}

void LineEditor::Clamp() {
  const int length = TextLength(Data);
  CurPos = std::clamp(CurPos, 0, length);
  SelStart = std::clamp(SelStart, 0, length);
  // SelStart must be clamped first, as it is the lower bound here and keeps the range from turning
  // round.
  SelEnd = std::clamp(SelEnd, SelStart, length);
  FirstPos = std::clamp(FirstPos, 0, length);
}

void LineEditor::ScrollToCursor(int width) {
  Clamp();
  // Width 10 shows 8 bytes. For a text of 12, FirstPos 7 is pulled back to 4, the last scroll that
  // fills the field.
  const int visible = std::max(1, width - 2);
  // No blank room at the right while text lies hidden at the left.
  FirstPos = std::min(FirstPos, std::max(0, TextLength(Data) - visible));
  if (CurPos < FirstPos) FirstPos = CurPos;
  // A distance equal to visible is accepted: the cursor then stands in the last column, just after
  // the shown text.
  if (CurPos - FirstPos > visible) FirstPos = CurPos - visible;
}

}  // namespace rally::ui
