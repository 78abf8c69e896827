/*
 * Checks the scorer's fixed-width texts: the ten-character kilometre field and the
 * twenty-character station name, byte for byte in Kamenický.
 */
#include "scorer/scorer_text.h"

#include <gtest/gtest.h>

#include "common/kamenicky.h"
#include "scorer/tests/scorer_fixture.h"

namespace rally::scorer {
namespace {

TEST(KmTextTest, FormsAndCuts) {
  struct Case {
    std::uint32_t Km, Counted;
    std::string Expected;
  };
  // The counted figure is right-aligned in four columns, followed by "km" when both figures agree
  // and by Km in brackets otherwise. Overlong text is cut on the right: 12345 gives 1234, and
  // (63750) loses its last digit and bracket.
  const Case cases[] = {
      {35, 35, "  35 km   "},   {35, 12, "  12 (35) "},       {5, 0, "   0 (5)  "},
      {1234, 5, "   5 (1234"},  {12345, 12345, "1234 km   "}, {0, 0, "   0 km   "},
      {63750, 0, "   0 (6375"}, {63750, 63000, "6300 (6375"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KmText(c.Km, c.Counted), c.Expected) << c.Km << "/" << c.Counted;
  }
}

TEST(PaddedNameTest, TwentyCharactersForEveryStation) {
  StationTable stations = testing::MakeStations({
      {"Kolín"_kam, ""_kam, {}},
      {"Dvacet znaků přesně!"_kam, ""_kam, {}},
  });
  EXPECT_EQ(PaddedName(stations, 1), std::string("Kolín"_kam) + std::string(15, ' '));
  EXPECT_EQ(PaddedName(stations, 2), "Dvacet znaků přesně!"_kam);
  EXPECT_EQ(PaddedName(stations, 3), std::string(20, ' '));    // beyond N
  EXPECT_EQ(PaddedName(stations, 500), std::string(20, ' '));  // last of the table
}

}  // namespace
}  // namespace rally::scorer
