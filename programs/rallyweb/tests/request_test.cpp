#include "programs/rallyweb/http/request.h"

#include <gtest/gtest.h>

namespace rally::web {
namespace {

TEST(RequestTest, CookiesAndContentType) {
  Request request;
  request.Headers = {{"cookie", "a=1; relace = abc ;b=2"},
                     {"content-type", "Text/Plain; charset=UTF-8"}};
  EXPECT_EQ(request.Cookie("relace"), "abc");
  EXPECT_EQ(request.Cookie("b"), "2");
  EXPECT_EQ(request.Cookie("c"), std::nullopt);
  EXPECT_EQ(request.ContentType(), "text/plain");
}

}  // namespace
}  // namespace rally::web
