// TStaticText: a text the program sets, laid out in the view: character 13
// starts a new line, 3 at the start of a line centres it, other lines wrap
// at word boundaries in the view's width.
#pragma once

#include <string>
#include <string_view>

#include "platform/framework/view.h"

namespace rally::ui {

class TStaticText : public TView {
 public:
  // Text: Kamenický bytes.
  TStaticText(const TRect& bounds, std::string_view text);

  void Draw() override;
  TPalette GetPalette() const override;

  // Replaces the text and redraws.
  void SetText(std::string_view text);

  std::string Text;
};

}  // namespace rally::ui
