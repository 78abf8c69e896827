#include "programs/stationlist/station_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/kamenicky.h"
#include "common/tests/test_support.h"

namespace rally {
namespace {

using testing::MakeStation;

// The whole text, its pieces joined; checks that it is as long as said.
std::string TextOf(const StationListCollector& list) {
  std::string text;
  list.WriteText([&](std::string_view piece) {
    text += piece;
    return true;
  });
  EXPECT_EQ(text.size(), list.TextSize());
  return text;
}

// The list of these stations, their records taken as from a map file.
std::string ListOf(const std::vector<StationRecord>& stations) {
  StationListCollector list;
  for (const StationRecord& station : stations) list.Take(EncodeStationRecord(station));
  return TextOf(list);
}

std::string ListOf(const std::vector<std::string>& names) {
  std::vector<StationRecord> stations;
  for (const std::string& name : names) stations.push_back(MakeStation(name));
  return ListOf(stations);
}

TEST(StationListTest, ByteOrderOfNames) {
  // Upper case before lower case, Č (0x80) after both, a prefix before the
  // longer name, the empty name first, equal names by station number.
  const std::string lowerCzech("čáslav"_kam);
  const std::string upperCzech("Čáslav"_kam);
  const std::string list = ListOf({
      lowerCzech,
      upperCzech,
      "brno",
      "Brno",
      "Brnoo",
      "",
      "Brno",
      "Zlin",
  });
  EXPECT_EQ(list,
            "  6 \r\n"
            "  4 Brno\r\n"
            "  7 Brno\r\n"
            "  5 Brnoo\r\n"
            "  8 Zlin\r\n"
            "  3 brno\r\n" +
                std::string("  2 Čáslav\r\n  1 čáslav\r\n"_kam));
}

TEST(StationListTest, DashAndSentinelNamesAreLeftOut) {
  EXPECT_EQ(ListOf({"-", "-Kolin", "\xFB", "\xFBx",
                    "\xFF"
                    "Praha",
                    "\xFA", "A-"}),
            "  7 A-\r\n  6 \xFA\r\n");
  EXPECT_TRUE(IsListable(""));
  EXPECT_TRUE(IsListable("\xFA\xFF"));
  EXPECT_FALSE(IsListable("\xFB"));
  EXPECT_FALSE(IsListable("-"));
}

TEST(StationListTest, NumbersRightAlignedInThreeColumns) {
  std::vector<StationRecord> stations(1000, MakeStation("~"));
  stations[6] = MakeStation("Ab");
  stations[122] = MakeStation("Ac");
  stations[999] = MakeStation("Ad");
  const std::string list = ListOf(stations);
  EXPECT_TRUE(list.starts_with("  7 Ab\r\n123 Ac\r\n1000 Ad\r\n  1 ~\r\n")) << list.substr(0, 40);
}

TEST(StationListTest, NamesAreCutTo20Characters) {
  StationRecordBytes bytes{};
  bytes[0] = 30;  // a malformed length: only the field's 20 characters count
  for (std::size_t i = 1; i <= 20; ++i) bytes[i] = 'a';
  bytes[21] = 'b';
  StationListCollector list;
  list.Take(bytes);
  EXPECT_EQ(TextOf(list), "  1 " + std::string(20, 'a') + "\r\n");
}

TEST(StationListTest, EmptyMapGivesAnEmptyList) {
  EXPECT_EQ(ListOf(std::vector<std::string>{}), "");
  EXPECT_EQ(ListOf({"-"}), "");
}

// A whole map's worth: many names to a first byte (parts of many blocks),
// a list of many pieces, the same lines as a stable sort of the names.
TEST(StationListTest, LargeListEqualsAStableSortOfTheNames) {
  std::mt19937 random(20261225);
  static constexpr char kLetters[] = {'\0', 'A', 'a', ' ', '-', '\x80', '\xFA', '\xFB'};
  StationListCollector list;
  list.Expect(kMaxStationNumber);
  std::vector<std::pair<std::uint16_t, std::string>> listed;
  for (std::size_t number = 1; number <= kMaxStationNumber; ++number) {
    std::string name(random() % (kNameMax + 1), ' ');
    for (char& c : name) c = kLetters[random() % sizeof kLetters];
    list.Take(EncodeStationRecord(MakeStation(name)));
    if (IsListable(name)) listed.emplace_back(static_cast<std::uint16_t>(number), name);
  }
  std::stable_sort(listed.begin(), listed.end(),
                   [](const auto& a, const auto& b) { return NameLess(a.second, b.second); });
  std::string expected;
  for (const auto& [number, name] : listed) {
    const std::string digits = std::to_string(number);
    expected +=
        std::string(digits.size() < 3 ? 3 - digits.size() : 0, ' ') + digits + " " + name + "\r\n";
  }
  EXPECT_TRUE(TextOf(list) == expected);
}

// A put that fails ends the text: nothing more is made or handed on.
TEST(StationListTest, TextStopsWhenPutRefuses) {
  StationListCollector list;
  for (int k = 0; k < 20000; ++k) list.Take(EncodeStationRecord(MakeStation("Stanice")));
  int pieces = 0;
  list.WriteText([&](std::string_view) {
    ++pieces;
    return false;
  });
  EXPECT_EQ(pieces, 1);
}

}  // namespace
}  // namespace rally
