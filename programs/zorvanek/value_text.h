// TValueText: a one-line text of fixed width that only the program sets
// (station number, station count, neighbour names).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/framework/view.h"

namespace rally::editor {

class TValueText : public ui::TView {
 public:
  static constexpr std::size_t kMaxText = 255;

  TValueText(std::uint8_t x, std::uint8_t y, std::uint8_t width);

  // Blanks over the whole row in the owner's colour 1, the text from the
  // left edge; what does not fit is not shown.
  void Draw() override;
  // Kamenický text, cut to 255 characters; redraws.
  void SetText(std::string_view text);

  std::string Text;
};

}  // namespace rally::editor
