#include "rally/routes/near_keys.h"

#include <gtest/gtest.h>

#include <chrono>

#include "common/tests/test_support.h"
#include "rally/routes/route_file.h"
#include "rally/routes/station_index.h"
#include "rally/routes/tests/route_test_map.h"

namespace rally::routes {
namespace {

StationTable MisspellingMap() {
  using rally::testing::MakeStation;
  auto station = [](std::string_view name, std::string_view abbreviation) {
    StationRecord record = MakeStation(Utf8ToKamenicky(name));
    record.SetAbbreviation(Utf8ToKamenicky(abbreviation));
    return record;
  };
  return rally::testing::MakeTable({
      station("Rokycany", "Rokyc."),          // 1
      station("Rokytnice", "Rokyt."),         // 2
      station("Kolín", "Kolín"),              // 3
      station("Kolínec", "Kolínec"),          // 4
      station("Kalín", "Kalín"),              // 5
      station("Pardubice hl. n.", "Pce"),     // 6
      station("Polín", "Polín"),              // 7
      station("České Budějovice", "Č.Bud."),  // 8
      station("Kolín", "Kolín z."),           // 9
  });
}

struct SuggestionCase {
  const char* Written;
  std::vector<std::uint16_t> Stations;
};

class SuggestionTest : public ::testing::TestWithParam<SuggestionCase> {};

TEST_P(SuggestionTest, NamesTheNearestStations) {
  const StationTable map = MisspellingMap();
  const StationIndex index(map);
  EXPECT_EQ(index.Suggestions(GetParam().Written), GetParam().Stations) << GetParam().Written;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SuggestionTest,
    ::testing::Values(SuggestionCase{"Rokycny", {1}},          // a letter missing
                      SuggestionCase{"rokycanny", {1}},        // one too many, lower case
                      SuggestionCase{"Rokyacny", {1}},         // two swapped
                      SuggestionCase{"Pradubice hl.n.", {6}},  // swapped, blanks left out
                      SuggestionCase{"CESKE BUDEJOVCE", {8}},  // no accents, a letter missing
                      SuggestionCase{"C.Bud", {8}},            // the abbreviation, less its dot
                      SuggestionCase{"Kolin", {3, 9, 5}},      // accents only first, then one edit
                      SuggestionCase{"Kolínek", {4}},          // one letter wrong
                      SuggestionCase{"Kalínek", {}},  // two letters wrong: more than a slip
                      SuggestionCase{"Xyz", {}},      // nothing near
                      SuggestionCase{"Ko", {}},       // too short for an edit
                      SuggestionCase{"Rokycany nad Berounkou", {}}));  // longer than any name

TEST(NearKeys, AtMostTheNumberAskedForNearestFirst) {
  const StationTable map = MisspellingMap();
  const StationIndex index(map);
  // Kolín (3) and Kolín (9) are nearest; Kalín and Polín one edit away.
  EXPECT_EQ(index.Suggestions("kolin", 2), (std::vector<std::uint16_t>{3, 9}));
  EXPECT_EQ(index.Suggestions("kolin", 4), (std::vector<std::uint16_t>{3, 9, 5, 7}));
}

TEST(NearKeys, AMisspeltStationInARouteGetsTheSuggestionsInItsError) {
  const StationTable map = MisspellingMap();
  const StationIndex index(map);
  const RouteFileResult result =
      ParseRouteText("Jméno: J\nStart: Rokycny\nOs: Kolin\n", "jana.trasa", index);
  ASSERT_EQ(result.Errors.size(), 2u);
  EXPECT_EQ(result.Errors[0].Message, "Neznámá stanice „Rokycny“; myslíte stanici Rokycany (1)?");
  EXPECT_EQ(result.Errors[1].Message,
            "Neznámá stanice „Kolin“; myslíte stanici Kolín (3), Kolín (9), nebo Kalín (5)?");
}

TEST(EditDistance, CountsASwapAsOneEdit) {
  EXPECT_EQ(EditDistance(U"rokycany", U"rokycany"), 0u);
  EXPECT_EQ(EditDistance(U"rokycany", U"rokycny"), 1u);
  EXPECT_EQ(EditDistance(U"rokycany", U"rokyacny"), 1u);
  EXPECT_EQ(EditDistance(U"kolín", U"kalin"), 2u);
  EXPECT_EQ(EditDistance(U"", U"abc"), 3u);
  EXPECT_EQ(EditDistance(U"ca", U"abc"), 3u);  // a swap is not edited again
}

// The table is built once; each lookup then costs a few searches in it,
// whatever the map's size. 65,535 distinct names of 12 to 20 characters.
TEST(NearKeys, ALookupOnTheLargestMapTakesMicroseconds) {
  std::vector<KeyedStations> keys;
  for (std::uint32_t k = 1; k <= 65535; ++k) {
    std::string name = "stanice";
    for (std::uint32_t rest = k * 2654435761u; name.size() < 12 + k % 9; rest /= 7)
      name += static_cast<char>('a' + rest % 26);
    keys.push_back({name, {static_cast<std::uint16_t>(k)}});
  }
  const std::string misspelt = keys[40000].Key.substr(1);
  const NearKeys near(std::move(keys));
  const auto start = rally::testing::ThreadCpuTime();
  for (int k = 0; k < 200; ++k) ASSERT_EQ(near.Near(misspelt, 3).front(), 40001);
  const auto took = rally::testing::ThreadCpuTime() - start;
  // They take some 20 ms (0.3 s under the sanitizers); a comparison with
  // every name would take some 12 s for the two hundred.
  EXPECT_LT(took, std::chrono::seconds(2));
}

}  // namespace
}  // namespace rally::routes
