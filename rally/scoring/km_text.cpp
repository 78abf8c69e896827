/*
 * Lays out a ride's full and counted kilometres as one fixed-width text.
 */
#include "rally/scoring/km_text.h"

#include "common/kamenicky.h"
#include "common/numbers.h"

namespace rally::scoring {

namespace {

constexpr std::size_t kKmTextWidth = 10;
constexpr std::size_t kKmDigits = 4;

std::string FourDigits(std::uint32_t value, std::size_t width) {
  return RightAligned(value, width).substr(0, kKmDigits);
}

}  // namespace

std::string KmText(std::uint32_t km, std::uint32_t countedKm) {
  std::string text = FourDigits(countedKm, kKmDigits);
  if (km == countedKm) return text.append(" km   "_kam);
  text.append(" ("_kam).append(FourDigits(km, 0)).append(")  "_kam);
  // For 35 km with 20 counted the text is 11 characters, 4 + 2 + 2 + 3, and the cut drops the last
  // blank.
  return text.substr(0, kKmTextWidth);
}

}  // namespace rally::scoring
