#include "stationlist/name_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "stationlist/station_list.h"

namespace rally {
namespace {

// Names of few letters, many shared beginnings, equal names and prefixes,
// bytes at both ends of the range: what a radix sort can get wrong.
std::string RandomName(std::mt19937& random) {
  static constexpr char kLetters[] = {'\0', '\x01', 'A', 'a', ' ', '\x7F', '\x80', '\xFE', '\xFF'};
  std::string name(random() % (kNameMax + 1), 'A');
  // The array is a list of chars with no ending zero, so sizeof gives exactly its nine letters.
  for (char& c : name) c = kLetters[random() % sizeof kLetters];
  return name;
}

TEST(NameOrderTest, SortsAsAStableSortByNameLess) {
  std::mt19937 random(20261224);
  for (const std::size_t count : {0u, 1u, 2u, 15u, 17u, 300u, 5000u}) {
    std::vector<NamedStation> stations;
    for (std::size_t k = 0; k < count; ++k)
      stations.emplace_back(static_cast<std::uint16_t>(k + 1), RandomName(random));
    std::vector<std::uint16_t> expected(count);
    for (std::size_t k = 0; k < count; ++k) expected[k] = static_cast<std::uint16_t>(k);
    std::stable_sort(expected.begin(), expected.end(), [&](std::uint16_t a, std::uint16_t b) {
      return NameLess(stations[a].Name(), stations[b].Name());
    });
    EXPECT_EQ(NameOrder(stations), expected) << count << " names";
  }
}

}  // namespace
}  // namespace rally
