/*
 * Checks how a loaded file is judged to be a map or not, and the Czech reason given for a refusal.
 * ShapeOfFile writes the bytes to a temporary file and loads it first, so the check sees what the
 * loader reports.
 */
#include "rally/map/map_shape.h"

#include <gtest/gtest.h>

#include "common/tests/test_support.h"

namespace rally {
namespace {

using testing::TempDir;

MapShapeFault ShapeOfFile(const std::string& bytes) {
  TempDir dir;
  const MapLoadResult map = LoadMapFile(dir.Write("x.map", bytes), 0, MapOpenMode::ReadOnly);
  return CheckMapShape(map);
}

TEST(MapShapeTest, MapsPassAndTextsOrPartRecordsDoNot) {
  const std::string oneStation =
      testing::MapFileBytes(testing::MakeTable({testing::MakeStation("Kolín")}));
  StationRecord blank;
  const std::string blankThenStation =
      testing::MapFileBytes(testing::MakeTable({blank, testing::MakeStation("A", {{3, 1, 5}})}));
  // 64 bytes of a route file: "J" is a name 74 characters long.
  const std::string route =
      std::string("Jméno: Jana\nStart: Praha\nOs: Úvaly, Český Brod\n") + std::string(13, '#');
  ASSERT_EQ(route.size(), 64u);
  struct Case {
    std::string Bytes;
    MapShapeFault Fault;
  };
  // One record that can be a station is enough, so a blank one before it does no harm, and an
  // empty file passes too. One byte more makes 65, no multiple of 64; the 128 zero bytes are two
  // records with names of length 0.
  const Case cases[] = {
      {"", MapShapeFault::None},
      {oneStation, MapShapeFault::None},
      {blankThenStation, MapShapeFault::None},
      {oneStation + "x", MapShapeFault::PartRecord},
      {route, MapShapeFault::NoStationRecord},
      {std::string(128, '\0'), MapShapeFault::NoStationRecord},
      {std::string(1, '\x03') + "\x01\x02\x03" + std::string(60, ' '),
       MapShapeFault::NoStationRecord},  // control bytes are no name
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShapeOfFile(c.Bytes), c.Fault) << c.Bytes.size() << " bytes";
}

TEST(MapShapeTest, TheReasonsTellTheSizeOrTheRecords) {
  MapLoadResult map;
  // Just the counts that the texts quote are set; 130 bytes are two records and 2 bytes over.
  map.ByteCount = 130;
  EXPECT_EQ(MapShapeFaultText(MapShapeFault::PartRecord, map),
            "to není mapa: její velikost 130 B není násobkem 64 B, délky záznamu stanice");
  map.ByteCount = 128;
  map.RecordCount = 2;
  EXPECT_EQ(MapShapeFaultText(MapShapeFault::NoStationRecord, map),
            "to není mapa: žádný z jejích 2 záznamů nemůže být stanicí (jméno o 1 až 20 znacích)");
}

}  // namespace
}  // namespace rally
