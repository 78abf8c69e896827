#include "rally/drawing/label_grid.h"

#include <gtest/gtest.h>

#include <vector>

namespace rally::mapdraw {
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

}  // namespace
}  // namespace rally::mapdraw
