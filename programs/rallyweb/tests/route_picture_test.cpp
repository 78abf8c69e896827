// The participant's picture of the map: the map's faults are the office's
// matter and stay off it.
#include "programs/rallyweb/scoring/route_picture.h"

#include <gtest/gtest.h>

#include "common/tests/test_support.h"
#include "rally/drawing/map_drawing.h"

namespace rally::web {
namespace {

using rally::testing::MakeStation;
using rally::testing::MakeTable;

TEST(RoutePictureTest, AParticipantsPictureHoldsNoFaultLayer) {
  constexpr std::size_t kNorth = 1, kEast = 3, kSouth = 5;
  // B does not answer A: a fault the drawing marks where asked to.
  const StationTable table =
      MakeTable({MakeStation("A", {{kEast, 2, 10}}), MakeStation("B", {{kNorth, 3, 10}}),
                 MakeStation("C", {{kSouth, 2, 10}})});
  drawing::DrawOptions office;
  office.IdPrefix = "mapa";
  ASSERT_NE(drawing::DrawMap(table, {}, office).Svg.find("id=\"mapa-chyby\""), std::string::npos);

  const std::string picture = RoutePicture({}, RallyMap(table, "mapa.map"));
  EXPECT_TRUE(picture.starts_with("<svg")) << picture.substr(0, 80);
  EXPECT_EQ(picture.find("-chyby\""), std::string::npos);
}

}  // namespace
}  // namespace rally::web
