/*
 * Checks that a listen address parses only as a numeric IP with a port, and prints back as the
 * text it came from.
 */
#include "programs/rallyweb/http/listen_address.h"

#include <gtest/gtest.h>

namespace rally::web {
namespace {

TEST(ListenAddressTest, NumericAddressesWithAPortOnly) {
  for (const std::string good :
       {"127.0.0.1:8080", "0.0.0.0:0", "[::1]:8080", "[2001:db8::5]:443"}) {
    const auto parsed = ParseListenAddress(good);
    ASSERT_TRUE(parsed) << good;
    EXPECT_EQ(AddressText(reinterpret_cast<const sockaddr*>(&parsed->Address), true), good);
  }
  // 65536 is one past the largest port, and an IPv6 address needs its brackets.
  for (const std::string bad : {"localhost:8080", "127.0.0.1", "127.0.0.1:", "127.0.0.1:65536",
                                "127.0.0.1:80x", "::1:8080", "[::1]", "", ":8080"})
    EXPECT_FALSE(ParseListenAddress(bad)) << bad;
}

}  // namespace
}  // namespace rally::web
