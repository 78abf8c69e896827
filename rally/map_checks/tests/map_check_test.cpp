/*
 * Tests the map check and its report on small hand-made maps, and against a plain reference that
 * keeps a whole matrix of distances. The random test enters the check both ways, from the station
 * table and from encoded records through MapForCheck, and wants the same count and the same list
 * in the same order. The report test hands made-up results straight to the writer, so it does not
 * depend on what the check finds.
 */
#include "rally/map_checks/map_check.h"
#include "rally/map_checks/map_for_check.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

#include "common/kamenicky.h"
#include "common/tests/test_support.h"

namespace rally {
namespace {

using testing::MakeStation;
using testing::MakeTable;
using Pairs = std::vector<StationPair>;

// Directions, by their labels.
constexpr std::size_t S = 1, V = 3, J = 5, Z = 7, SZ = 8;

// Each link reads direction, neighbour, distance. A first distance of 0 km counts as none: after 0
// and then 9 km the 9 is kept, and B's 9 agrees. After 9 and then 0 km the 0 differs from the 9
// already held, so the link pass reports (1, 2), while the pair pass compares 9 with 9 and adds
// nothing.
TEST(CheckMapTest, SituationsOfTwoStations) {
  struct Case {
    const char* What;
    std::vector<StationRecord> Stations;
    Pairs Expected;
  };
  const Case cases[] = {
      {"mutual, equal", {MakeStation("A", {{V, 2, 12}}), MakeStation("B", {{Z, 1, 12}})}, {}},
      {"mutual, different",
       {MakeStation("A", {{V, 2, 12}}), MakeStation("B", {{Z, 1, 13}})},
       {{1, 2}}},
      {"one-sided from the lower", {MakeStation("A", {{V, 2, 12}}), MakeStation("B")}, {{1, 2}}},
      {"one-sided from the higher", {MakeStation("A"), MakeStation("B", {{Z, 1, 12}})}, {{1, 2}}},
      {"answered with 0 km",
       {MakeStation("A", {{V, 2, 12}}), MakeStation("B", {{Z, 1, 0}})},
       {{1, 2}}},
      {"one-sided with 0 km", {MakeStation("A", {{V, 2, 0}}), MakeStation("B")}, {}},
      {"reverse in another direction",
       {MakeStation("A", {{V, 2, 7}}), MakeStation("B", {{S, 1, 7}})},
       {}},
      {"empty slot with a distance", {MakeStation("A", {{V, 0, 5}}), MakeStation("B")}, {}},
      {"self link once", {MakeStation("A", {{V, 1, 5}}), MakeStation("B")}, {}},
      {"self link twice, different",
       {MakeStation("A", {{V, 1, 5}, {Z, 1, 6}}), MakeStation("B")},
       {{1, 1}}},
      {"same neighbour, 0 km first",
       {MakeStation("A", {{V, 2, 0}, {J, 2, 9}}), MakeStation("B", {{Z, 1, 9}})},
       {}},
      {"same neighbour, 0 km later",
       {MakeStation("A", {{V, 2, 9}, {J, 2, 0}}), MakeStation("B", {{Z, 1, 9}})},
       {{1, 2}}},
      {"same neighbour twice, equal",
       {MakeStation("A", {{V, 2, 9}, {J, 2, 9}}), MakeStation("B", {{Z, 1, 9}})},
       {}},
  };
  for (const Case& c : cases) {
    const MapCheckResult result = CheckMap(MakeTable(c.Stations));
    EXPECT_EQ(result.ListedErrors, c.Expected) << c.What;
    // The expected lists are far below the listing limit, so count and list length must agree.
    EXPECT_EQ(result.ErrorCount, c.Expected.size()) << c.What;
  }
}

TEST(CheckMapTest, LinkPassErrorsComeFirstAndTheFirstDistanceStays) {
  // Station 3 names station 2 with 5 and then 6 km; station 2 answers 5 km.
  // Stations 1 and 4 disagree. The link-pass error of 3 is listed first.
  const StationTable table = MakeTable({
      MakeStation("A", {{V, 4, 10}}),
      MakeStation("B", {{V, 3, 5}}),
      MakeStation("C", {{Z, 2, 5}, {SZ, 2, 6}}),
      MakeStation("D", {{Z, 1, 11}}),
  });
  const MapCheckResult result = CheckMap(table);
  // A link-pass error puts the naming station first, hence {3, 2}. The pair pass then finds 5 km
  // both ways between 2 and 3, and 10 against 11 km between 1 and 4.
  EXPECT_EQ(result.ListedErrors, (Pairs{{3, 2}, {1, 4}}));
}

TEST(CheckMapTest, NeighboursOutsideTheMapNeverPairUp) {
  // Numbers beyond N, beyond 350, beyond 539 and 65535: the link pass treats
  // them as any other, the pair pass does not reach them.
  const StationTable table = MakeTable({
      MakeStation("A", {{S, 3, 4}, {V, 351, 4}, {J, 540, 4}, {Z, 65535, 4}}),
      MakeStation("B", {{S, 65535, 4}, {V, 65535, 5}, {J, 9, 1}}),
  });
  const MapCheckResult result = CheckMap(table);
  // Station 2 names 65535 with 4 and then 5 km, the one error here; no other number is named twice
  // by the same station.
  EXPECT_EQ(result.ListedErrors, (Pairs{{2, 65535}}));
}

TEST(CheckMapTest, CountsEveryErrorAndListsTheFirstHundred) {
  // 150 stations, each of the first 149 naming the next one unanswered: 149
  // pair errors, plus one link-pass error of station 150, which names itself
  // twice with different distances.
  std::vector<StationRecord> stations;
  for (std::uint16_t k = 1; k < 150; ++k)
    stations.push_back(MakeStation("S", {{V, static_cast<std::uint16_t>(k + 1), 3}}));
  stations.push_back(MakeStation("T", {{V, 150, 3}, {J, 150, 4}}));
  const MapCheckResult result = CheckMap(MakeTable(stations));
  EXPECT_EQ(result.ErrorCount, 150u);
  // Stops the test on a wrong size, before entries are read by index. The link-pass error takes
  // place 0, so place k holds the pair {k, k + 1}, up to {99, 100}.
  ASSERT_EQ(result.ListedErrors.size(), 100u);
  EXPECT_EQ(result.ListedErrors[0], (StationPair{150, 150}));
  EXPECT_EQ(result.ListedErrors[1], (StationPair{1, 2}));
  EXPECT_EQ(result.ListedErrors[99], (StationPair{99, 100}));
}

// The two passes over a full matrix with a cell for every pair of numbers,
// as the old program ran them: the reference the check must match.
MapCheckResult CheckWithFullMatrix(const StationTable& table, std::size_t columns) {
  const std::size_t n = table.StationCount;
  // Cells are indexed by neighbour number without a check, so `columns` must be greater than the
  // highest number named.
  std::vector<std::vector<std::uint8_t>> d(n + 1, std::vector<std::uint8_t>(columns));
  MapCheckResult result;
  const auto record = [&](std::size_t i, std::size_t j) {
    ++result.ErrorCount;
    if (result.ListedErrors.size() < kListedErrorMax)
      result.ListedErrors.push_back({static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(j)});
  };
  for (std::size_t i = 1; i <= n; ++i) {
    for (const StationLink& link : table.Records[i].Links) {
      if (link.Neighbour == 0) continue;
      std::uint8_t& cell = d[i][link.Neighbour];
      // A cell of 0 counts as not yet set, and a set cell is never replaced. Slots of 5, 6 and 6
      // km to one neighbour therefore record two errors, and the pair pass compares the 5.
      if (cell == 0) {
        cell = link.DistanceKm;
      } else if (link.DistanceKm != cell) {
        record(i, link.Neighbour);
      }
    }
  }
  // Written as i + 1 <= n because n - 1 would wrap around for an empty map.
  for (std::size_t i = 1; i + 1 <= n; ++i)
    for (std::size_t j = i + 1; j <= n; ++j)
      if (d[i][j] != d[j][i]) record(i, j);
  return result;
}

TEST(CheckMapTest, GivesTheReportOfTheFullMatrix) {
  // The fixed seed gives the same maps on each run, so the round number in a failure message is
  // enough to find the map again.
  std::mt19937 random(20240601);
  for (int round = 0; round < 200; ++round) {
    const std::size_t n = random() % 40;
    const std::size_t highest = n + 5;  // some neighbours outside the map
    std::vector<StationRecord> stations;
    for (std::size_t k = 1; k <= n; ++k) {
      StationRecord station;
      for (StationLink& link : station.Links) {
        if (random() % 3 != 0) continue;
        link.Neighbour = static_cast<std::uint16_t>(random() % (highest + 1));
        // Only 0 to 3 km, so that equal, different and zero distances all come up often.
        link.DistanceKm = static_cast<std::uint8_t>(random() % 4);
      }
      // Mostly mutual links, so that equal pairs occur as well.
      stations.push_back(station);
    }
    for (std::size_t k = 0; k < n; ++k) {
      for (const StationLink& link : stations[k].Links) {
        // About one link in four gets no answer. An answer overwrites a random slot and may wipe
        // out an earlier link, so one-sided links remain among the mutual ones.
        if (link.Neighbour == 0 || link.Neighbour > n || random() % 4 == 0) continue;
        StationRecord& other = stations[link.Neighbour - 1];
        other.Links[random() % kDirectionCount] = {static_cast<std::uint16_t>(k + 1),
                                                   link.DistanceKm};
      }
    }
    const StationTable table = MakeTable(stations);
    const MapCheckResult expected = CheckWithFullMatrix(table, highest + 1);
    const MapCheckResult actual = CheckMap(table);
    ASSERT_EQ(actual.ErrorCount, expected.ErrorCount) << "round " << round;
    ASSERT_EQ(actual.ListedErrors, expected.ListedErrors) << "round " << round;
    // mapcheck's own way: the links taken from the encoded records.
    MapForCheck map;
    // Take numbers stations by arrival, so the records go in from station 1 upwards.
    for (std::size_t k = 1; k <= table.StationCount; ++k)
      map.Take(EncodeStationRecord(table.Records[k]));
    const MapCheckResult fromRecords = CheckLinks(map.Links());
    ASSERT_EQ(fromRecords.ErrorCount, expected.ErrorCount) << "round " << round;
    ASSERT_EQ(fromRecords.ListedErrors, expected.ListedErrors) << "round " << round;
  }
}

// The report as mapcheck makes it: names from the records as they come.
std::string Report(const MapCheckResult& result, const StationTable& table) {
  MapForCheck map;
  for (std::size_t k = 1; k <= table.StationCount; ++k)
    map.Take(EncodeStationRecord(table.Records[k]));
  std::ostringstream out;
  WriteMapCheckReport(result, map, out);
  return out.str();
}

TEST(MapCheckReportTest, VerdictHeadingAndPairLines) {
  const StationTable table = MakeTable({MakeStation("Ústí n. L."_kam), MakeStation(""),
                                        MakeStation("Esc\x1B"), MakeStation("Kolín"_kam)});
  EXPECT_EQ(Report({}, table), "Vše je v pořádku.\n");
  // The number in the heading is ErrorCount, not the length of the list, as the next case shows
  // with 70000 errors and two pairs.
  EXPECT_EQ(Report({1, {{1, 4}}}, table), "Došlo k 1 chybám:\nÚstí n. L.     ...     Kolín\n");
  // Station 2 has an empty name and the map has no station 9, so both leave their side blank. The
  // control byte 0x1B comes out as an arrow.
  EXPECT_EQ(Report({70000, {{2, 3}, {4, 9}}}, table),
            "Došlo k 70000 chybám:\n     ...     Esc\u2190\nKolín     ...     \n");
}

}  // namespace
}  // namespace rally
