#include "rally/drawing/placement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/tests/test_support.h"

namespace rally::drawing {
namespace {

using testing::MakeStation;
using testing::MakeTable;

constexpr std::size_t S = 1, SV = 2, V = 3, J = 5, JZ = 6, Z = 7;

MapPlacement Place(const StationTable& table, double gapKm = 10) {
  return PlaceMap(table, CollectLinks(table), gapKm);
}

void ExpectAt(const MapPlacement& placement, std::size_t station, double x, double y) {
  const Vec2 p = placement.Positions[station] - placement.Positions[1];
  EXPECT_NEAR(p.X, x, 1e-9) << "station " << station;
  EXPECT_NEAR(p.Y, y, 1e-9) << "station " << station;
}

// A 3 x 2 grid with uneven spacing (columns 10 and 20 km apart, rows 7 km),
// every link mutual, and station 7 10 km north-east of 6.
//   1 - 2 --- 3
//   |   |     |  7
//   4 - 5 --- 6
TEST(PlacementTest, ConsistentGridIsPlacedExactlyWithoutIterations) {
  const StationTable table = MakeTable({
      MakeStation("1", {{V, 2, 10}, {J, 4, 7}}),
      MakeStation("2", {{Z, 1, 10}, {V, 3, 20}, {J, 5, 7}}),
      MakeStation("3", {{Z, 2, 20}, {J, 6, 7}}),
      MakeStation("4", {{S, 1, 7}, {V, 5, 10}}),
      MakeStation("5", {{S, 2, 7}, {Z, 4, 10}, {V, 6, 20}}),
      MakeStation("6", {{S, 3, 7}, {Z, 5, 20}, {SV, 7, 10}}),
      MakeStation("7", {{JZ, 6, 10}}),
  });
  const MapPlacement placement = Place(table);
  ASSERT_EQ(placement.PartCount, 1u);
  EXPECT_TRUE(placement.Unplaced.empty());
  const double d = 10 / std::sqrt(2.0);
  ExpectAt(placement, 1, 0, 0);
  ExpectAt(placement, 2, 10, 0);
  ExpectAt(placement, 3, 30, 0);
  ExpectAt(placement, 4, 0, -7);
  ExpectAt(placement, 5, 10, -7);
  ExpectAt(placement, 6, 30, -7);
  ExpectAt(placement, 7, 30 + d, -7 + d);
  EXPECT_EQ(placement.Iterations, 0u);
}

TEST(PlacementTest, DisagreeingLinksMeetInTheMiddle) {
  // 1 puts 2 10 km east, 2 puts 1 12 km west; 3 is 5 km north of 2 by a
  // link of its own only.
  const StationTable table = MakeTable({
      MakeStation("1", {{V, 2, 10}}),
      MakeStation("2", {{Z, 1, 12}}),
      MakeStation("3", {{J, 2, 5}}),
  });
  const MapPlacement placement = Place(table);
  ExpectAt(placement, 2, 11, 0);
  ExpectAt(placement, 3, 11, 5);
}

TEST(PlacementTest, UnlinkedPartsDoNotOverlapAndLoneStationsStayApart) {
  // Part A: 1-2-3 in a line west to east; part B: 5 40 km south of 4;
  // 6 has no link; 7 has a link of 0 km only.
  const StationTable table = MakeTable({
      MakeStation("1", {{V, 2, 30}}),
      MakeStation("2", {{Z, 1, 30}, {V, 3, 30}}),
      MakeStation("3", {{Z, 2, 30}}),
      MakeStation("4", {{J, 5, 40}}),
      MakeStation("5", {{S, 4, 40}}),
      MakeStation("6"),
      MakeStation("7", {{V, 1, 0}}),
  });
  const double gap = 15;
  const MapPlacement placement = Place(table, gap);
  ASSERT_EQ(placement.PartCount, 2u);
  EXPECT_EQ(placement.Unplaced, (std::vector<std::uint16_t>{6, 7}));
  EXPECT_FALSE(placement.Placed[6]);
  double minA = 1e9, maxA = -1e9, minB = 1e9, maxB = -1e9, topA = -1e9, bottomA = 1e9, topB = -1e9,
         bottomB = 1e9;
  for (std::size_t i = 1; i <= 5; ++i) {
    const Vec2 p = placement.Positions[i];
    const bool partA = placement.PartOf[i] == placement.PartOf[1];
    (partA ? minA : minB) = std::min(partA ? minA : minB, p.X);
    (partA ? maxA : maxB) = std::max(partA ? maxA : maxB, p.X);
    (partA ? topA : topB) = std::max(partA ? topA : topB, p.Y);
    (partA ? bottomA : bottomB) = std::min(partA ? bottomA : bottomB, p.Y);
  }
  const bool apartInX = maxA + gap <= minB + 1e-9 || maxB + gap <= minA + 1e-9;
  const bool apartInY = bottomA >= topB + gap - 1e-9 || bottomB >= topA + gap - 1e-9;
  EXPECT_TRUE(apartInX || apartInY);
  // Each part keeps its own shape.
  ExpectAt(placement, 3, 60, 0);
  const Vec2 fiveFromFour = placement.Positions[5] - placement.Positions[4];
  EXPECT_NEAR(fiveFromFour.X, 0, 1e-9);
  EXPECT_NEAR(fiveFromFour.Y, -40, 1e-9);
}

TEST(PlacementTest, SameMapSamePlacement) {
  // A cycle whose links cannot all be met, so the solver has work to do.
  const StationTable table = MakeTable({
      MakeStation("1", {{V, 2, 10}, {J, 4, 13}}),
      MakeStation("2", {{Z, 1, 10}, {J, 3, 9}}),
      MakeStation("3", {{S, 2, 9}, {Z, 4, 11}}),
      MakeStation("4", {{V, 3, 11}, {S, 1, 13}}),
  });
  const MapPlacement first = Place(table), second = Place(table);
  EXPECT_GT(first.Iterations, 0u);
  for (std::size_t i = 1; i <= 4; ++i) {
    EXPECT_EQ(first.Positions[i].X, second.Positions[i].X);
    EXPECT_EQ(first.Positions[i].Y, second.Positions[i].Y);
  }
}

TEST(PlacementTest, ALargeMapWhoseLinksDisagreeIsTheLeastSquaresOptimumInFewRounds) {
  // A 40 x 40 grid, east, south and south-east links with km that disagree
  // everywhere: enough stations for several coarser levels.
  constexpr std::uint16_t kSide = 40;
  std::vector<StationRecord> stations(kSide * kSide);
  const auto number = [&](int row, int column) {
    return static_cast<std::uint16_t>(row * kSide + column + 1);
  };
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      StationRecord& station = stations[number(row, column) - 1];
      const auto km = [&](int salt) {
        return static_cast<std::uint8_t>(5 + (row * 7 + column * 13 + salt) % 20);
      };
      if (column + 1 < kSide) station.Link(Direction::East) = {number(row, column + 1), km(1)};
      if (row + 1 < kSide) station.Link(Direction::South) = {number(row + 1, column), km(2)};
      if (row + 1 < kSide && column + 1 < kSide)
        station.Link(Direction::SouthEast) = {number(row + 1, column + 1), km(3)};
    }
  }
  const StationTable table = MakeTable(stations);
  const std::vector<MapLink> links = CollectLinks(table);
  const MapPlacement placement = PlaceMap(table, links, 10);
  // At the optimum the gradient of the squared misses vanishes at every
  // station but the pinned first one.
  std::vector<Vec2> gradient(table.StationCount + 1);
  for (const MapLink& link : links) {
    const Vec2 miss = placement.Positions[link.To] - placement.Positions[link.From] -
                      static_cast<double>(link.DistanceKm) * DirectionUnit(link.Direction);
    gradient[link.To] = gradient[link.To] + miss;
    gradient[link.From] = gradient[link.From] - miss;
  }
  for (std::size_t i = 2; i <= table.StationCount; ++i)
    ASSERT_LT(Length(gradient[i]), 1e-6) << "station " << i;
  // Plain conjugate gradients take some hundreds of rounds here.
  EXPECT_LT(placement.Iterations, 60u);
}

}  // namespace
}  // namespace rally::drawing
