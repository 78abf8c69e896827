/*
 * Checks the sliding one-hour limit on requests per client. Times are passed in as arguments, so
 * hours go by without waiting.
 */
#include "programs/rallyweb/security/rate_limit.h"

#include <gtest/gtest.h>

namespace rally::web {
namespace {

using namespace std::chrono_literals;

TEST(HourlyLimitTest, EachAddressHasItsOwnCountOverTheLastHour) {
  HourlyLimit limit(3);
  const HourlyLimit::Clock::time_point start{};
  EXPECT_TRUE(limit.Allow("10.0.0.1", start));
  EXPECT_TRUE(limit.Allow("10.0.0.1", start + 10min));
  EXPECT_TRUE(limit.Allow("10.0.0.1", start + 20min));
  EXPECT_FALSE(limit.Allow("10.0.0.1", start + 30min));
  EXPECT_TRUE(limit.Allow("10.0.0.2", start + 30min));
  // A refusal is not counted: an hour after the first, one more goes.
  EXPECT_FALSE(limit.Allow("10.0.0.1", start + 59min));
  // At 60 minutes the request of minute 0 has just left the window, leaving 10 and 20, so a third
  // fits. At 61 the window holds 10, 20 and 60 and is full; at 80 only 60 is left.
  EXPECT_TRUE(limit.Allow("10.0.0.1", start + 60min));
  EXPECT_FALSE(limit.Allow("10.0.0.1", start + 61min));
  EXPECT_TRUE(limit.Allow("10.0.0.1", start + 80min));
}

TEST(HourlyLimitTest, AnIpv6ClientIsItsNetwork) {
  HourlyLimit limit(1);
  const HourlyLimit::Clock::time_point start{};
  EXPECT_TRUE(limit.Allow("2001:db8:1:2::1", start));
  // The first four groups, 64 bits, are the same, so both addresses share one count. The next
  // address differs in the fourth group.
  EXPECT_FALSE(limit.Allow("2001:db8:1:2:ffff::9", start));
  EXPECT_TRUE(limit.Allow("2001:db8:1:3::1", start));
}

}  // namespace
}  // namespace rally::web
