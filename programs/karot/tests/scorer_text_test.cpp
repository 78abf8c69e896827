/*
 * Checks that PaddedName fills station names with blanks to 20 characters, also for numbers beyond
 * the map.
 */
#include "programs/karot/scorer_text.h"

#include <gtest/gtest.h>

#include "common/kamenicky.h"
#include "programs/karot/tests/scorer_fixture.h"

namespace rally::scorer {
namespace {

TEST(PaddedNameTest, TwentyCharactersForEveryStation) {
  StationTable stations = testing::MakeStations({
      {"Kolín"_kam, ""_kam, {}},
      {"Dvacet znaků přesně!"_kam, ""_kam, {}},
  });
  EXPECT_EQ(PaddedName(stations, 1), std::string("Kolín"_kam) + std::string(15, ' '));
  // Exactly 20 characters, so nothing is added. Kamenický has one byte per character, so the byte
  // length is 20 too.
  EXPECT_EQ(PaddedName(stations, 2), "Dvacet znaků přesně!"_kam);
  EXPECT_EQ(PaddedName(stations, 3), std::string(20, ' '));    // beyond N
  EXPECT_EQ(PaddedName(stations, 500), std::string(20, ' '));  // last of the table
}

}  // namespace
}  // namespace rally::scorer
