#include "rally/drawing/unmet_links.h"

#include <gtest/gtest.h>

namespace rally::drawing {
namespace {

// Station 1 at the origin, station 2 where the placement put it.
MapPlacement TwoStations(Vec2 second) {
  MapPlacement placement;
  placement.Positions = {{0, 0}, {0, 0}, second};
  placement.Placed = {false, true, true};
  placement.PartOf = {0, 0, 0};
  placement.PartCount = 1;
  return placement;
}

TEST(UnmetLinksTest, ALinkIsUnmetOnlyWhenItsEndMissesByMoreThanHalfItsKm) {
  // 1 names 2 10 km east; the threshold is 5 km whichever way the end moves.
  const std::vector<MapLink> links = {{1, Direction::East, 2, 10}};
  const LinkPairs pairs(links);
  const struct {
    Vec2 Second;
    double MissKm;  // 0: met
  } cases[] = {
      {{10, 0}, 0},    {{14.9, 0}, 0}, {{15.1, 0}, 5.1},  {{5.1, 0}, 0},
      {{4.9, 0}, 5.1}, {{10, 4.9}, 0}, {{10, -5.1}, 5.1}, {{-10, 0}, 20},
  };
  for (const auto& c : cases) {
    const std::vector<MapFault> unmet = FindUnmetLinks(pairs, TwoStations(c.Second), {});
    const std::string where = std::to_string(c.Second.X) + ", " + std::to_string(c.Second.Y);
    if (c.MissKm == 0) {
      EXPECT_TRUE(unmet.empty()) << where;
      continue;
    }
    ASSERT_EQ(unmet.size(), 1u) << where;
    EXPECT_EQ(unmet[0].Kind, MapFaultKind::Unmet);
    EXPECT_EQ(unmet[0].Link, links[0]);
    EXPECT_NEAR(unmet[0].MissKm, c.MissKm, 1e-9) << where;
  }
}

TEST(UnmetLinksTest, ThePairShowsItsWorstLinkAndDisagreeingDirectionsAreLeftToTheirFault) {
  // 2 lies 16 km east: 1's 10 km misses by 6, 2's 8 km by 8, a 0 km slot by
  // nothing it could say.
  const std::vector<MapLink> links = {
      {1, Direction::East, 2, 10}, {2, Direction::West, 1, 8}, {2, Direction::South, 1, 0}};
  const LinkPairs pairs(links);
  const std::vector<MapFault> unmet = FindUnmetLinks(pairs, TwoStations({16, 0}), {});
  ASSERT_EQ(unmet.size(), 1u);
  EXPECT_EQ(unmet[0].Link, links[1]);
  EXPECT_EQ(unmet[0].First, 1);
  EXPECT_EQ(unmet[0].Second, 2);
  EXPECT_NEAR(unmet[0].MissKm, 8, 1e-9);

  MapFault disagree;
  disagree.Kind = MapFaultKind::DirectionsDisagree;
  disagree.First = 1;
  disagree.Second = 2;
  EXPECT_TRUE(FindUnmetLinks(pairs, TwoStations({16, 0}), {disagree}).empty());
}

}  // namespace
}  // namespace rally::drawing
