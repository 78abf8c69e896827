/*
 * Writes characters and colours into one line of cells. The methods skip columns outside the
 * buffer one by one, so clipped text keeps its position: a string put at -2 loses its first two
 * characters and the third lands in column 0.
 */
#include "platform/framework/draw_buffer.h"

namespace rally::ui {

void TDrawBuffer::MoveChar(int indent, char c, std::uint8_t attr, int count) {
  for (int i = indent; i < indent + count; ++i) {
    if (!Holds(i)) continue;
    Cells[static_cast<std::size_t>(i)].Char = static_cast<std::uint8_t>(c);
    if (attr != 0) Cells[static_cast<std::size_t>(i)].Attr = attr;
  }
}

int TDrawBuffer::MoveStr(int indent, std::string_view str, std::uint8_t attr) {
  int written = 0;
  for (std::size_t k = 0; k < str.size(); ++k) {
    const int i = indent + static_cast<int>(k);
    if (!Holds(i)) continue;
    Cells[static_cast<std::size_t>(i)].Char = static_cast<std::uint8_t>(str[k]);
    if (attr != 0) Cells[static_cast<std::size_t>(i)].Attr = attr;
    ++written;
  }
  return written;
}

int TDrawBuffer::MoveCStr(int indent, std::string_view str, std::uint8_t normal, std::uint8_t hot) {
  int i = indent;
  int written = 0;
  bool inHot = false;
  for (char c : str) {
    if (c == '~') {
      // A tilde switches the colour and skips the column step below, so "~O~.k." fills 4 cells.
      inHot = !inHot;
      continue;
    }
    if (Holds(i)) {
      Cells[static_cast<std::size_t>(i)].Char = static_cast<std::uint8_t>(c);
      const std::uint8_t attr = inHot ? hot : normal;
      if (attr != 0) Cells[static_cast<std::size_t>(i)].Attr = attr;
      ++written;
    }
    // The column advances even when the cell was outside the buffer, otherwise clipped text would
    // slide to the right.
    ++i;
  }
  return written;
}

void TDrawBuffer::PutChar(int indent, char c) {
  if (Holds(indent)) Cells[static_cast<std::size_t>(indent)].Char = static_cast<std::uint8_t>(c);
}

void TDrawBuffer::PutAttribute(int indent, std::uint8_t attr) {
  if (Holds(indent)) Cells[static_cast<std::size_t>(indent)].Attr = attr;
}

}  // namespace rally::ui
