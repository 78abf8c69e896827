/*
 * Checks SortByName against std::stable_sort on the same random stations. Numbers rise from 1 in
 * input order, so the number tie-break in the keys must give just what stability gives, and the
 * two results must agree station by station.
 */
#include "programs/stationlist/name_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "common/tests/test_support.h"
#include "programs/stationlist/station_list.h"

namespace rally {
namespace {

// Names of few letters, many shared beginnings, equal names and prefixes,
// bytes at both ends of the range: what a radix sort can get wrong.
std::string RandomName(std::mt19937& random) {
  // Zero bytes matter here: "A" and "A\0" pad to the same name field, so only the length byte
  // orders them.
  static constexpr char kLetters[] = {'\0', '\x01', 'A', 'a', ' ', '\x7F', '\x80', '\xFE', '\xFF'};
  std::string name(random() % (kNameMax + 1), 'A');
  for (char& c : name) c = kLetters[random() % sizeof kLetters];
  return name;
}

TEST(NameOrderTest, SortsAsAStableSortByNameLess) {
  std::mt19937 random(20261224);
  // Counts up to 17 stay within the insertion sort's limit of 32; from 300 on the byte buckets are
  // used. 65535 is the highest number 16 bits hold.
  for (const std::size_t count : {0u, 1u, 2u, 15u, 17u, 300u, 5000u, 65535u}) {
    std::vector<ListedStation> stations;
    for (std::size_t k = 0; k < count; ++k)
      stations.emplace_back(static_cast<std::uint16_t>(k + 1),
                            EncodeStationRecord(testing::MakeStation(RandomName(random))));
    std::vector<ListedStation> expected = stations;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const ListedStation& a, const ListedStation& b) {
                       return NameLess(a.Name(), b.Name());
                     });
    std::vector<ListedStation> scratch(count);
    SortByName(stations, scratch);
    ASSERT_EQ(stations.size(), expected.size());
    for (std::size_t k = 0; k < count; ++k) {
      ASSERT_EQ(stations[k].Number(), expected[k].Number()) << k << " of " << count << " names";
      ASSERT_EQ(stations[k].Name(), expected[k].Name()) << k << " of " << count << " names";
    }
  }
}

}  // namespace
}  // namespace rally
