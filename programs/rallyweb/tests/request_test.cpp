/*
 * Checks that a cookie is found by name among several, with the spaces around name and value
 * dropped.
 */
#include "programs/rallyweb/http/request.h"

#include <gtest/gtest.h>

namespace rally::web {
namespace {

TEST(RequestTest, Cookies) {
  Request request;
  request.Headers = {{"cookie", "a=1; relace = abc ;b=2"}};
  EXPECT_EQ(request.Cookie("relace"), "abc");
  EXPECT_EQ(request.Cookie("b"), "2");
  EXPECT_EQ(request.Cookie("c"), std::nullopt);
}

}  // namespace
}  // namespace rally::web
