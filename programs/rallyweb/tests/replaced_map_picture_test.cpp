// The map's layout is made once per map: the live check's picture after the
// office replaces the map is the new map's, drawn as a fresh one would be.
#include <gtest/gtest.h>

#include "common/kamenicky.h"
#include "programs/rallyweb/scoring/route_picture.h"
#include "service_fixture.h"

namespace rally::web {
namespace {

// The route tests' map with Praha hl. n. and Úvaly twice as far apart.
StationTable StretchedMap() {
  using rally::testing::MakeStation;
  return rally::testing::MakeTable({
      MakeStation(Utf8ToKamenicky("Praha hl. n."), {{3, 2, 40}}),
      MakeStation(Utf8ToKamenicky("Úvaly"), {{3, 3, 13}, {7, 1, 40}}),
      MakeStation(Utf8ToKamenicky("Český Brod"), {{7, 2, 13}}),
  });
}

class ReplacedMapPictureTest : public testing::ServiceTest {
 protected:
  std::string CheckedPicture() {
    const Response answer = Call("POST", "/api/check", "jmeno=A&start=1&vlak=Os&stanice=2",
                                 {{"content-type", "application/x-www-form-urlencoded"}});
    EXPECT_EQ(answer.Status, 200);
    return Json(answer)["picture"];
  }
};

TEST_F(ReplacedMapPictureTest, ThePictureFollowsTheMapInUse) {
  const std::string before = CheckedPicture();
  EXPECT_EQ(CheckedPicture(), before) << "the same layout draws the same picture";

  service_->ReplaceMap(StretchedMap(), "delsi.map");
  const std::string after = CheckedPicture();
  EXPECT_NE(after, before);
  const RallyMap fresh(StretchedMap(), "delsi.map");
  EXPECT_EQ(after, RoutePicture(CheckRoute("Jméno: A\nStart: 1\nOs: 2\n", fresh), fresh));
}

}  // namespace
}  // namespace rally::web
