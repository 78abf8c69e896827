#include "rally/map/station_record.h"

#include <gtest/gtest.h>

namespace rally {
namespace {

StationRecordBytes PatternBytes() {
  StationRecordBytes bytes;
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
  return bytes;
}

TEST(StationRecordTest, DecodeThenEncodeIsByteExact) {
  // Every byte differs, the length bytes are out of range, the reserved bytes
  // and the characters behind the lengths are not zero: all must survive.
  const StationRecordBytes bytes = PatternBytes();
  EXPECT_EQ(EncodeStationRecord(DecodeStationRecord(bytes)), bytes);

  StationRecordBytes ones;
  ones.fill(0xFF);
  EXPECT_EQ(EncodeStationRecord(DecodeStationRecord(ones)), ones);
}

TEST(StationRecordTest, LinksLieAtTheirOffsets) {
  StationRecordBytes bytes{};
  bytes[27] = 0x34;  // east, the third slot: neighbour at 27..28, distance at 29
  bytes[28] = 0x12;
  bytes[29] = 77;
  bytes[21] = 5;  // north, the first
  bytes[23] = 9;
  bytes[42] = 0xFF;  // north-west, the last
  bytes[43] = 0xFF;
  bytes[44] = 255;
  const StationRecord record = DecodeStationRecord(bytes);
  EXPECT_EQ(record.Link(Direction::East).Neighbour, 0x1234);
  EXPECT_EQ(record.Link(Direction::East).DistanceKm, 77);
  EXPECT_EQ(record.Link(Direction::North).Neighbour, 5);
  EXPECT_EQ(record.Link(Direction::North).DistanceKm, 9);
  EXPECT_EQ(record.Link(Direction::NorthWest).Neighbour, 65535);
  EXPECT_EQ(record.Link(Direction::NorthWest).DistanceKm, 255);
  for (Direction direction : {Direction::NorthEast, Direction::SouthEast, Direction::South,
                              Direction::SouthWest, Direction::West})
    EXPECT_EQ(record.Link(direction).Neighbour, 0);
  EXPECT_EQ(EncodeStationRecord(record), bytes);
}

TEST(StationRecordTest, TextFieldsLieAtTheirOffsets) {
  StationRecord record;
  record.SetName("Kolín");
  record.SetAbbreviation("KO");
  record.Reserved[9] = 0xAB;
  const StationRecordBytes bytes = EncodeStationRecord(record);
  EXPECT_EQ(bytes[0], 6);  // "Kolín" is 6 bytes of UTF-8 here; the codec counts bytes
  EXPECT_EQ(bytes[1], 'K');
  EXPECT_EQ(bytes[45], 2);
  EXPECT_EQ(bytes[46], 'K');
  EXPECT_EQ(bytes[47], 'O');
  EXPECT_EQ(bytes[63], 0xAB);
}

TEST(StationRecordTest, ShorterValueLeavesOldCharactersBehind) {
  StationRecord record;
  record.SetName("Abcdef");
  record.SetName("Xy");
  const StationRecordBytes bytes = EncodeStationRecord(record);
  EXPECT_EQ(bytes[0], 2);
  EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 7), "Xycdef");
  EXPECT_EQ(DecodeStationRecord(bytes).Name(), "Xy");
}

TEST(StationRecordTest, ValuesAreCutToTheirFields) {
  StationRecord record;
  record.SetName("123456789012345678901234");
  record.SetAbbreviation("ABCDEFGHIJ");
  EXPECT_EQ(record.NameLength, kNameMax);
  EXPECT_EQ(record.Name(), "12345678901234567890");
  EXPECT_EQ(record.Abbreviation(), "ABCDEFGH");

  // A malformed length byte never reads past the field.
  StationRecordBytes bytes{};
  bytes[0] = 200;
  bytes[45] = 9;
  const StationRecord malformed = DecodeStationRecord(bytes);
  EXPECT_EQ(malformed.Name().size(), kNameMax);
  EXPECT_EQ(malformed.Abbreviation().size(), kAbbreviationMax);
}

TEST(StationRecordTest, ClearMakesAllBytesZero) {
  StationRecord record = DecodeStationRecord(PatternBytes());
  ClearStationRecord(record);
  EXPECT_EQ(EncodeStationRecord(record), StationRecordBytes{});
}

}  // namespace
}  // namespace rally
