/*
 * Rounds to whole tenths first and formats integers only, so the locale's decimal point never
 * enters: 12.46 becomes 125 and then 12.5.
 */
#include "rally/drawing/svg_number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rally::drawing {

std::string Num(double value) {
  const long long tenths = std::llround(value * 10);
  const long long whole = std::llabs(tenths) / 10, tenth = std::llabs(tenths) % 10;
  char text[32];
  // Taken from the rounded value, so -0.04 gives 0 and not -0.
  const char* sign = tenths < 0 ? "-" : "";
  const int length = tenth == 0
                         ? std::snprintf(text, sizeof text, "%s%lld", sign, whole)
                         : std::snprintf(text, sizeof text, "%s%lld.%lld", sign, whole, tenth);
  return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace rally::drawing
