/*
 * Reads part of a screen row back as UTF-8, clipped to the screen: x = -2 with width 5 gives
 * columns 0 to 2.
 */
#include "platform/framework/screen_buffer.h"

#include "common/kamenicky.h"

namespace rally::ui {

std::string TScreenBuffer::Text(int x, int y, int width) const {
  std::string bytes;
  if (y < 0 || y >= kScreenHeight) return bytes;
  for (int i = std::max(x, 0); i < x + width && i < kScreenWidth; ++i) {
    bytes.push_back(static_cast<char>(At(i, y).Char));
  }
  return KamenickyToUtf8(bytes);
}

}  // namespace rally::ui
