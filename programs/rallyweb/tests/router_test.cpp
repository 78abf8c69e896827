/*
 * Checks how a request finds its handler by method and path. Exact routes match the whole path,
 * prefix routes hand the remainder to the handler in PathRest. A path nobody serves gives 404,
 * while a known path with the wrong method gives 405.
 */
#include "programs/rallyweb/http/router.h"

#include <gtest/gtest.h>

namespace rally::web {
namespace {

Request Asking(std::string method, std::string path) {
  Request request;
  request.Method = std::move(method);
  request.Path = std::move(path);
  return request;
}

TEST(RouterTest, ExactAndPrefixRoutesAndRefusals) {
  Router router;
  router.Add("GET", "/", [](const Request&) { return Response::Text(200, "page"); });
  router.AddPrefix("GET", "/api/routes/",
                   [](const Request& r) { return Response::Text(200, "get " + r.PathRest); });
  router.AddPrefix("PUT", "/api/routes/",
                   [](const Request& r) { return Response::Text(200, "put " + r.PathRest); });

  EXPECT_EQ(router.Dispatch(Asking("GET", "/")).Body, "page");
  // HEAD was not added; the GET handler answers it.
  EXPECT_EQ(router.Dispatch(Asking("HEAD", "/")).Body, "page");
  EXPECT_EQ(router.Dispatch(Asking("GET", "/api/routes/abc")).Body, "get abc");
  EXPECT_EQ(router.Dispatch(Asking("PUT", "/api/routes/abc")).Body, "put abc");
  // A prefix with nothing after it names no route, so the handler is not called.
  EXPECT_EQ(router.Dispatch(Asking("GET", "/api/routes/")).Status, 404);
  EXPECT_EQ(router.Dispatch(Asking("GET", "/index.html")).Status, 404);

  const Response refused = router.Dispatch(Asking("DELETE", "/api/routes/abc"));
  EXPECT_EQ(refused.Status, 405);
  ASSERT_EQ(refused.Headers.size(), 1u);
  // The list joins the methods of both handlers on this prefix, with HEAD there because GET is.
  EXPECT_EQ(refused.Headers[0].second, "GET, HEAD, PUT");
}

}  // namespace
}  // namespace rally::web
