// TNumInputLine: an input line that only ever holds a number of at most
// IntDigits digits before an optional point and FracDigits after it; an edit
// that would break that form is undone. Value is the number its text reads.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/framework/controls/input_line.h"

namespace rally::editor {

class TNumInputLine : public ui::TInputLine {
 public:
  // One row of MaxLen + 2 columns at (x, y); MaxLen = IntDigits + FracDigits,
  // and one more for the point when FracDigits > 0.
  TNumInputLine(std::uint8_t x, std::uint8_t y, std::uint8_t intDigits, std::uint8_t fracDigits);

  // An invalid text is not drawn; a valid one brings Value up to date.
  void Draw() override;
  // The letters D, G, N, P and S (either case) are left to the dialog; any
  // other event that leaves the text invalid is undone.
  void HandleEvent(ui::TEvent& event) override;

  bool TextInvalid(std::string_view text) const;
  // The display form: right-aligned, leading zeros dropped; redrawn.
  void Normalize();
  // The program's text, as SetData, with Value brought up to date.
  void SetNumberText(std::string_view text);

  std::uint8_t IntDigits = 0;
  std::uint8_t FracDigits = 0;
  std::int16_t Value = 0;

 private:
  void UpdateValue();
};

}  // namespace rally::editor
