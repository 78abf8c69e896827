/*
 * Checks the three steps a typed number goes through: whether its text is allowed in a format, how
 * it is padded to the full field width, and which integer it stands for. The functions are called
 * directly with text, without any input field.
 */
#include "programs/zorvanek/numeric_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace rally::editor {
namespace {

// The format gives the most digits before the point, then those after it.
constexpr NumericFormat kInt4{4, 0};
constexpr NumericFormat kFixed42{4, 2};

TEST(NumericTextTest, TextRules) {
  struct Case {
    std::string_view Text;
    NumericFormat Format;
    bool Invalid;
  };
  const std::vector<Case> cases = {
      {"", kInt4, false},          {"   ", kInt4, false},        {"1234", kInt4, false},
      {"  12", kInt4, false},      {"12345", kInt4, true},       {"1.", kInt4, true},
      {"-1", kInt4, true},         {"+1", kInt4, true},          {"1 2", kInt4, true},
      {"12 ", kInt4, true},        {"a", kInt4, true},           {"1234.56", kFixed42, false},
      {".5", kFixed42, false},     {"1234.567", kFixed42, true}, {"12345", kFixed42, true},
      {"12345.1", kFixed42, true}, {"1.2.", kFixed42, true},     {"   1.", kFixed42, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NumericTextInvalid(c.Text, c.Format), c.Invalid) << '"' << c.Text << '"';
}

TEST(NumericTextTest, Normalisation) {
  struct Case {
    std::string_view Text;
    NumericFormat Format;
    std::string_view Normal;
  };
  // The padded width is 4 for kInt4 and 4 + 1 + 2 = 7 for kFixed42. Old blanks and leading zeros
  // are dropped first, so "  255" shrinks to " 255".
  const std::vector<Case> cases = {
      {"", kInt4, "   0"},          {"007", kInt4, "   7"},
      {" 12", kInt4, "  12"},       {"0000", kInt4, "   0"},
      {"1234", kInt4, "1234"},      {"  255", kInt4, " 255"},
      {"3.5", kFixed42, "   3.50"}, {".5", kFixed42, "   0.50"},
      {"12", kFixed42, "  12.00"},  {"1234.56", kFixed42, "1234.56"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NormalizedNumericText(c.Text, c.Format), c.Normal) << '"' << c.Text << '"';
}

// A leading zero does not mean octal, text with a point reads as 0, and too large a number stops
// at 32767.
TEST(NumericTextTest, ValueOfTheText) {
  EXPECT_EQ(NumericTextValue(""), 0);
  EXPECT_EQ(NumericTextValue("   7"), 7);
  EXPECT_EQ(NumericTextValue("0256"), 256);
  EXPECT_EQ(NumericTextValue("9999"), 9999);
  EXPECT_EQ(NumericTextValue("12.5"), 0);
  EXPECT_EQ(NumericTextValue("99999999"), 32767);
}

}  // namespace
}  // namespace rally::editor
