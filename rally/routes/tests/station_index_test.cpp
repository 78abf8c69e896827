/*
 * Checks how StationIndex turns a text into a station, by number, name or abbreviation, and which
 * result it gives when no single station fits. Each test builds the route test map first and then
 * an index over it, so the map outlives the index. The later tests cover the candidates of an
 * ambiguous text, the name shown for a nameless station and the memory of texts already asked.
 */
#include "rally/routes/station_index.h"

#include <gtest/gtest.h>

#include "rally/routes/tests/route_test_map.h"

namespace rally::routes {
namespace {

using Kind = StationMatch::Kind;

struct LookupCase {
  const char* Written;
  Kind Result;
  // The expected number, 0 in each case whose result is not Found.
  std::uint16_t Station;
};

class StationIndexTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(StationIndexTest, FindsAStationAsAPersonWritesIt) {
  const StationTable map = testing::RouteTestMap();
  const StationIndex index(map);
  const LookupCase& c = GetParam();
  const StationMatch match = index.Find(c.Written);
  EXPECT_EQ(match.Result, c.Result) << c.Written;
  EXPECT_EQ(match.Station, c.Station) << c.Written;
}

// The map has seven stations, so 007 reaches the last and 8 is just past it; the twenty nines
// exceed 64 bits and must still answer NoSuchNumber. The decomposed literal is split because a hex
// escape takes in every hex digit after it, and the e would join \x8C.
INSTANTIATE_TEST_SUITE_P(
    Cases, StationIndexTest,
    ::testing::Values(LookupCase{"Praha hl. n.", Kind::Found, 1},
                      LookupCase{"PRAHA HL. N.", Kind::Found, 1},
                      LookupCase{"praha  hl.n.", Kind::Found, 1},
                      LookupCase{"Praha", Kind::Found, 1},   // abbreviation
                      LookupCase{"č.brod", Kind::Found, 3},  // abbreviation, lower case
                      LookupCase{"C\xCC\x8C"
                                 "esky\xCC\x81 Brod",
                                 Kind::Found, 3},                  // decomposed
                      LookupCase{"Cesky Brod", Kind::Unknown, 0},  // the letters differ
                      LookupCase{"3", Kind::Found, 3}, LookupCase{"007", Kind::Found, 7},
                      LookupCase{"0", Kind::NoSuchNumber, 0},
                      LookupCase{"8", Kind::NoSuchNumber, 0},
                      LookupCase{"99999999999999999999", Kind::NoSuchNumber, 0},
                      LookupCase{"Lysá", Kind::Ambiguous, 0}, LookupCase{"L2", Kind::Found, 5},
                      LookupCase{"Brno", Kind::Unknown, 0}));

TEST(StationIndex, AnAmbiguousTextNamesEveryStationThatFits) {
  const StationTable map = testing::RouteTestMap();
  const StationIndex index(map);
  EXPECT_EQ(index.Find("lysá").Candidates, (std::vector<std::uint16_t>{4, 5}));
  // Asked twice, the same answer (the second comes from memory).
  EXPECT_EQ(index.Find("lysá").Candidates, (std::vector<std::uint16_t>{4, 5}));
}

TEST(StationIndex, AStationWithoutANameShowsItsNumber) {
  StationTable map = testing::RouteTestMap();
  // Records is indexed by station number, so this blanks Úvaly and leaves station 3 named.
  map.Records[2].SetName("");
  const StationIndex index(map);
  EXPECT_EQ(index.DisplayName(2), "stanice 2");
  EXPECT_EQ(index.DisplayName(3), "Český Brod");
}

TEST(StationIndexMemory, RemembersEachTextAskedUntilToldToForget) {
  const StationTable map = testing::RouteTestMap();
  StationIndex index(map);
  index.Find("Praha");
  index.Find("Brno");
  index.Find("Praha");
  // Three questions but two different texts; Brno counts although no station fits it.
  EXPECT_EQ(index.RememberedTexts(), 2u);
  index.ForgetTexts();
  EXPECT_EQ(index.RememberedTexts(), 0u);
  EXPECT_EQ(index.Find("Praha").Station, 1);
}

}  // namespace
}  // namespace rally::routes
