#include "rally/map_checks/map_faults.h"

#include <gtest/gtest.h>

#include "common/tests/test_support.h"
#include "rally/drawing/map_drawing.h"
#include "rally/map_checks/fault_text.h"

namespace rally::drawing {
namespace {

using testing::MakeStation;
using testing::MakeTable;

constexpr std::size_t S = 1, V = 3, JV = 4, J = 5, Z = 7;

struct Found {
  MapFaultKind Kind;
  std::uint16_t First, Second;
  bool operator==(const Found&) const = default;
};

std::vector<Found> Kinds(const std::vector<MapFault>& faults) {
  std::vector<Found> found;
  for (const MapFault& fault : faults) found.push_back({fault.Kind, fault.First, fault.Second});
  return found;
}

// A consistent square 1-2-3-4 (10 km sides); 5 hangs off 4 where 4 says
// 5 is east and 5 says 4 is north; 2 names 6 10 km east, and 6 names nobody.
StationTable WrongDirectionAndOneSidedLink() {
  return MakeTable({
      MakeStation("Alfa", {{V, 2, 10}, {J, 4, 10}}),
      MakeStation("Beta", {{Z, 1, 10}, {J, 3, 10}, {V, 6, 10}}),
      MakeStation("Gama", {{S, 2, 10}, {Z, 4, 10}}),
      MakeStation("Delta", {{S, 1, 10}, {V, 3, 10}, {J, 5, 8}}),
      MakeStation("Epsilon", {{S, 4, 8}, {V, 4, 8}}),
      MakeStation("Zeta"),
  });
}

TEST(MapFaultsTest, WrongDirectionAndOneSidedLinkAreExactlyWhatIsFound) {
  // 4 says 5 is south and 5 says 4 is both north (right) and east (wrong).
  const StationTable table = WrongDirectionAndOneSidedLink();
  const MapDrawing drawing = DrawMap(table);
  EXPECT_EQ(Kinds(drawing.Faults), (std::vector<Found>{{MapFaultKind::NotMutual, 2, 6},
                                                       {MapFaultKind::DirectionsDisagree, 4, 5}}));
  EXPECT_EQ(FaultReport(drawing.Faults, table),
            "Chyby mapy (2):\n"
            "2 Beta – 6 Zeta: spoj není vzájemný (2 uvádí 6 na V, 10 km; 6 neuvádí 2)\n"
            "4 Delta – 5 Epsilon: směry spoje nejsou opačné (4 uvádí 5 na J, 8 km; 5 uvádí 4 "
            "na S, 8 km a na V, 8 km)\n");
  // Drawn: both marks, and the legend explains them.
  EXPECT_NE(drawing.Svg.find("stroke-dasharray=\"6 3\""), std::string::npos);
  EXPECT_NE(drawing.Svg.find("stroke-dasharray=\"2 3\""), std::string::npos);
  EXPECT_NE(drawing.Svg.find(">spoj není vzájemný<"), std::string::npos);
  EXPECT_NE(drawing.Svg.find(">směry spoje nejsou opačné<"), std::string::npos);
  EXPECT_EQ(drawing.Svg.find(">spoj nesedí do mapy<"), std::string::npos);
}

TEST(MapFaultsTest, CheckerFaultsByKind) {
  struct Case {
    const char* What;
    std::vector<StationRecord> Stations;
    std::vector<Found> Expected;
  };
  const Case cases[] = {
      {"mutual, equal", {MakeStation("A", {{V, 2, 12}}), MakeStation("B", {{Z, 1, 12}})}, {}},
      {"two distances",
       {MakeStation("A", {{V, 2, 12}}), MakeStation("B", {{Z, 1, 13}})},
       {{MapFaultKind::TwoDistances, 1, 2}}},
      {"one station names the other twice with two distances",
       {MakeStation("A", {{V, 2, 12}, {JV, 2, 14}}), MakeStation("B", {{Z, 1, 12}})},
       {{MapFaultKind::TwoDistances, 1, 2}, {MapFaultKind::DirectionsDisagree, 1, 2}}},
      {"answered with 0 km",
       {MakeStation("A", {{V, 2, 12}}), MakeStation("B", {{Z, 1, 0}})},
       {{MapFaultKind::NotMutual, 1, 2}}},
      {"one-sided from the higher",
       {MakeStation("A"), MakeStation("B", {{Z, 1, 12}})},
       {{MapFaultKind::NotMutual, 1, 2}}},
      {"a station the map does not have",
       {MakeStation("A", {{V, 9, 12}}), MakeStation("B")},
       {{MapFaultKind::MissingStation, 1, 9}}},
  };
  for (const Case& c : cases) {
    const StationTable table = MakeTable(c.Stations);
    EXPECT_EQ(Kinds(DrawMap(table).Faults), c.Expected) << c.What;
  }
}

TEST(MapFaultsTest, ALinkTooShortForTheRestIsUnmet) {
  // 3 lies 20 km east of 1 by two consistent paths (north round 4 and 5,
  // south round 6 and 7), but 1 and 3 claim to be 5 km apart. The least
  // squares put 3 11 km east: the short link misses by 6 km, more than half
  // its 5, while each path link misses by 3, less than half of 10 or 20.
  const StationTable table = MakeTable({
      MakeStation("1", {{S, 4, 10}, {V, 3, 5}, {J, 6, 10}}),
      MakeStation("2"),
      MakeStation("3", {{S, 5, 10}, {J, 7, 10}, {Z, 1, 5}}),
      MakeStation("4", {{V, 5, 20}, {J, 1, 10}}),
      MakeStation("5", {{J, 3, 10}, {Z, 4, 20}}),
      MakeStation("6", {{S, 1, 10}, {V, 7, 20}}),
      MakeStation("7", {{S, 3, 10}, {Z, 6, 20}}),
  });
  const MapDrawing drawing = DrawMap(table);
  ASSERT_EQ(Kinds(drawing.Faults), (std::vector<Found>{{MapFaultKind::Unmet, 1, 3}}));
  EXPECT_NEAR(drawing.Faults[0].MissKm, 6, 1e-6);
  EXPECT_EQ(FaultReport(drawing.Faults, table),
            "Chyby mapy (1):\n"
            "1 1 – 3 3: spoj nesedí do mapy (1 uvádí 3 na V, 5 km, nakreslený konec je o 6,0 km "
            "jinde)\n");
  EXPECT_NE(drawing.Svg.find(">spoj nesedí do mapy<"), std::string::npos);
}

}  // namespace
}  // namespace rally::drawing
