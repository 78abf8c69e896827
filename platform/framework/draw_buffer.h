// One line of cells that a view fills and then writes with WriteBuf or
// WriteLine; keeps Draw short.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/framework/screen_buffer.h"

namespace rally::ui {

class TDrawBuffer {
 public:
  // Wider than the screen: a window may stick out past its edges.
  static constexpr int kMaxWidth = 256;

  // Count copies of c from column indent on; attr 0 keeps the attributes.
  void MoveChar(int indent, char c, std::uint8_t attr, int count);
  // The string from column indent on; attr 0 keeps the attributes. Returns
  // the number of cells written.
  int MoveStr(int indent, std::string_view str, std::uint8_t attr);
  // As MoveStr, with "~" switching between the normal and the hot colour
  // (the tildes take no cells).
  int MoveCStr(int indent, std::string_view str, std::uint8_t normal, std::uint8_t hot);
  void PutChar(int indent, char c);
  void PutAttribute(int indent, std::uint8_t attr);

  const TCell& operator[](int i) const { return Cells[static_cast<std::size_t>(i)]; }
  TCell& operator[](int i) { return Cells[static_cast<std::size_t>(i)]; }

 private:
  static bool Holds(int i) { return i >= 0 && i < kMaxWidth; }

  std::array<TCell, kMaxWidth> Cells{};
};

}  // namespace rally::ui
