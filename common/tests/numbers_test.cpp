/*
 * Checks the whole-number parser with a table of accepted and refused texts, then the padding
 * helpers.
 */
#include "common/numbers.h"

#include <gtest/gtest.h>

namespace rally {
namespace {

TEST(NumbersTest, ParseWholeNumber) {
  struct Case {
    const char* Text;
    std::optional<std::int64_t> Expected;
  };
  // Leading blanks, one sign and a $ for hexadecimal are accepted in that order, so "-$10" is -16
  // but "$-5" is refused, and nothing may follow the digits. 9223372036854775807 is the largest
  // 64-bit signed value; one more gives no value instead of wrapping round.
  const Case cases[] = {
      {"0", 0},
      {"42", 42},
      {"  \t 17", 17},
      {"+5", 5},
      {"-12", -12},
      {"$1F", 31},
      {"$ff", 255},
      {"-$10", -16},
      {"007", 7},
      {"9223372036854775807", 9223372036854775807},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"+", std::nullopt},
      {"$", std::nullopt},
      {"-$", std::nullopt},
      {"12a", std::nullopt},
      {"1F", std::nullopt},
      {"12 ", std::nullopt},
      {"1 2", std::nullopt},
      {"$-5", std::nullopt},
      {"--5", std::nullopt},
      {"9223372036854775808", std::nullopt},
      {"$10000000000000000", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseWholeNumber(c.Text), c.Expected) << '"' << c.Text << '"';
}

TEST(NumbersTest, FixedWidthText) {
  EXPECT_EQ(RightAligned(7, 3), "  7");
  EXPECT_EQ(RightAligned(123, 3), "123");
  // The width is a minimum: a longer text comes out whole.
  EXPECT_EQ(RightAligned(65535, 3), "65535");
  EXPECT_EQ(RightAligned(-4, 3), " -4");
  EXPECT_EQ(PaddedRight("Ab", 5), "Ab   ");
  EXPECT_EQ(PaddedRight("Abcdef", 3), "Abcdef");
  EXPECT_EQ(Spaces(3), "   ");
  EXPECT_EQ(Spaces(0), "");
}

}  // namespace
}  // namespace rally
