#include "rally/drawing/label_grid.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <vector>

#include "common/tests/test_support.h"

namespace rally::drawing {
namespace {

TEST(LabelGridTest, TakesTheFirstFreeSpotElseTheLeastCovered) {
  LabelGrid grid({0, 0, 200, 200}, 10, 8);
  grid.Add({0, 0, 50, 10});
  const std::vector<Rect> first = {{10, 0, 60, 10}, {10, 20, 60, 30}, {100, 100, 150, 110}};
  EXPECT_EQ(grid.Place(first), 1u);
  // Now both spots are covered, the first (400) more than the second (100).
  const std::vector<Rect> second = {{10, 0, 60, 10}, {40, 25, 90, 35}};
  EXPECT_EQ(grid.Place(second), 1u);
  // The label just placed is an obstacle too.
  EXPECT_DOUBLE_EQ(grid.Overlap({40, 25, 90, 35}), 50.0 * 10 + 20.0 * 5);
}

TEST(LabelGridTest, ABoxOverManyCellsCountsOnceAndBoxesOutsideTheAreaStillMeet) {
  LabelGrid grid({0, 0, 100, 100}, 10, 4);
  grid.Add({5, 5, 95, 95});
  EXPECT_DOUBLE_EQ(grid.Overlap({0, 0, 100, 100}), 90.0 * 90);
  grid.Add({-500, -500, -400, -400});
  EXPECT_DOUBLE_EQ(grid.Overlap({-450, -450, -440, -440}), 100.0);
  EXPECT_DOUBLE_EQ(grid.Overlap({300, 300, 310, 310}), 0.0);
}

TEST(LabelGridTest, AFullCellCountsAsCoveredAllOver) {
  LabelGrid grid({0, 0, 100, 100}, 10, 128);
  for (std::uint32_t k = 0; k < LabelGrid::kCellCapacity; ++k) grid.Add({11, 11, 12, 12});
  // Still exact: the spot beside the boxes is free.
  EXPECT_DOUBLE_EQ(grid.Overlap({15, 15, 19, 19}), 0.0);
  grid.Add({11, 11, 12, 12});
  EXPECT_DOUBLE_EQ(grid.Overlap({15, 15, 19, 19}), 16.0);
  // Half in the full cell, half in an empty one.
  EXPECT_DOUBLE_EQ(grid.Overlap({15, 15, 25, 19}), 20.0);
  const std::vector<Rect> candidates = {{15, 15, 19, 19}, {35, 15, 39, 19}};
  EXPECT_EQ(grid.Place(candidates), 1u);
  // A border cell reaches beyond the area.
  for (std::uint32_t k = 0; k <= LabelGrid::kCellCapacity; ++k) grid.Add({101, 101, 102, 102});
  EXPECT_DOUBLE_EQ(grid.Overlap({200, 200, 210, 210}), 100.0);
}

TEST(LabelGridTest, ThousandsOfLabelsAtOneSpotTakeNoMoreThanAFewTestsEach) {
  // 20,000 stations drawn at one point with a name each: every label meets
  // every box placed before it, which once took minutes.
  constexpr std::size_t kStations = 20000;
  const auto start = rally::testing::ThreadCpuTime();
  LabelGrid grid({0, 0, 6, 6}, 32, 2 * kStations);
  for (std::size_t k = 0; k < kStations; ++k) grid.Add({0, 0, 6, 6});
  for (std::size_t k = 0; k < kStations; ++k) {
    const std::array<Rect, 8> around = {{{8, -2.5, 60, 8.5},
                                         {6, -11, 58, 0},
                                         {6, 6, 58, 17},
                                         {-54, -2.5, -2, 8.5},
                                         {-52, -11, 0, 0},
                                         {-52, 6, 0, 17},
                                         {-23, -16, 29, -5},
                                         {-23, 11, 29, 22}}};
    grid.Place(around);
  }
  const std::chrono::duration<double> took = rally::testing::ThreadCpuTime() - start;
  EXPECT_LT(took.count(), 2.0);
}

}  // namespace
}  // namespace rally::drawing
