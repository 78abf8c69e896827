/*
 * Checks KmText's ten-character text: equal figures give one number with km, unequal ones the
 * counted number and then the full one in brackets.
 */
#include "rally/scoring/km_text.h"

#include <gtest/gtest.h>

namespace rally::scoring {
namespace {

TEST(KmTextTest, FormsAndCuts) {
  struct Case {
    std::uint32_t Km, Counted;
    std::string Expected;
  };
  // 63000 of 63750 keeps four digits of each, and the closing bracket is cut.
  const Case cases[] = {
      {35, 35, "  35 km   "},   {35, 12, "  12 (35) "},       {5, 0, "   0 (5)  "},
      {1234, 5, "   5 (1234"},  {12345, 12345, "1234 km   "}, {0, 0, "   0 km   "},
      {63750, 0, "   0 (6375"}, {63750, 63000, "6300 (6375"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KmText(c.Km, c.Counted), c.Expected) << c.Km << "/" << c.Counted;
  }
}

}  // namespace
}  // namespace rally::scoring
