/*
 * Keeps a numeric field valid by letting each edit happen and rolling it back if the result breaks
 * the format. HandleEvent saves the LineEditor part, lets TInputLine change the text, then tests
 * it by the rules of numeric_text.h. Value follows Data through Draw and UpdateValue.
 */
#include "programs/zorvanek/num_input_line.h"

#include <string>

#include "common/kamenicky.h"
#include "programs/zorvanek/numeric_text.h"

namespace rally::editor {

namespace {

// One more column is for the point: 3 and 2 digits give 6, 3 and 0 give 3.
int MaxLength(std::uint8_t intDigits, std::uint8_t fracDigits) {
  return intDigits + fracDigits + (fracDigits > 0 ? 1 : 0);
}

// Letters that the station dialog's buttons answer to even inside the field.
bool PassedOn(const ui::TEvent& event) {
  if (event.What != ui::evKeyDown) return false;
  switch (AsciiUpper(static_cast<char>(event.KeyDown.CharCode()))) {
    case 'D':
    case 'G':
    case 'N':
    case 'P':
    case 'S':
      return true;
    default:
      return false;
  }
}

}  // namespace

TNumInputLine::TNumInputLine(std::uint8_t x, std::uint8_t y, std::uint8_t intDigits,
                             std::uint8_t fracDigits)
    : TInputLine(ui::TRect(x, y, x + MaxLength(intDigits, fracDigits) + 2, y + 1),
                 MaxLength(intDigits, fracDigits)),
      IntDigits(intDigits),
      FracDigits(fracDigits) {}

bool TNumInputLine::TextInvalid(std::string_view text) const {
  return NumericTextInvalid(text, {IntDigits, FracDigits});
}

void TNumInputLine::UpdateValue() {
  // While the text is invalid, Value keeps the last valid number.
  if (!TextInvalid(Data)) Value = NumericTextValue(Data);
}

void TNumInputLine::Draw() {
  if (TextInvalid(Data)) return;
  TInputLine::Draw();
  Value = NumericTextValue(Data);
}

void TNumInputLine::HandleEvent(ui::TEvent& event) {
  // The event is left uncleared for the dialog; none of these letters could belong to a number
  // anyway.
  if (PassedOn(event)) return;
  // The whole editing state, so that a refused key leaves the selection too.
  const LineEditor kept = *this;
  TInputLine::HandleEvent(event);
  if (TextInvalid(Data)) {
    static_cast<LineEditor&>(*this) = kept;
    DrawView();
  }
  UpdateValue();
}

void TNumInputLine::Normalize() {
  Data = NormalizedNumericText(Data, {IntDigits, FracDigits});
  // The new text may differ in length from the old one, so Clamp runs after the assignment and
  // before the redraw.
  Clamp();
  DrawView();
  UpdateValue();
}

void TNumInputLine::SetNumberText(std::string_view text) {
  SetData(text);
  UpdateValue();
}

}  // namespace rally::editor
