/*
 * Formats a number with at most one decimal.
 */
#include "mapdraw/svg_text.h"

#include <cmath>
#include <cstdlib>

namespace rally::mapdraw {

std::string Num(double value) {
  const long long tenths = std::llround(value * 10);
  const long long whole = std::llabs(tenths) / 10, tenth = std::llabs(tenths) % 10;
  // The sign follows the rounded value, so -0.04 gives 0, not -0.
  std::string text = tenths < 0 ? "-" : "";
  text += std::to_string(whole);
  if (tenth != 0) text += "." + std::to_string(tenth);
  return text;
}

}  // namespace rally::mapdraw
