// The server on 127.0.0.1 with a router of its own: the limits and the
// headers, whatever the handlers.
#include "programs/rallyweb/http/http_server.h"

#include <thread>

#include <gtest/gtest.h>

#include "http_client.h"

namespace rally::web {
namespace {

using namespace std::chrono_literals;
using testing::Fetch;
using testing::TestConnection;

class HttpServerTest : public ::testing::Test {
 protected:
  HttpServerTest() {
    router_.Add("GET", "/",
                [](const Request& r) { return Response::Text(200, "ahoj " + r.ClientAddress); });
    router_.Add("POST", "/echo", [](const Request& r) { return Response::Text(200, r.Body); });
    router_.Add("GET", "/fail",
                [](const Request&) -> Response { throw std::runtime_error("disk full"); });
  }

  int Start(bool behindProxy = false) {
    ServerOptions options;
    options.Listen = *ParseListenAddress("127.0.0.1:0");
    options.BehindProxy = behindProxy;
    options.Limits.RequestDeadline = 2s;
    options.Limits.IdleTimeoutSeconds = 1;
    server_ = std::make_unique<HttpServer>(router_, options);
    return testing::PortOf(server_->Address());
  }

  Router router_;
  std::unique_ptr<HttpServer> server_;
};

TEST_F(HttpServerTest, EveryAnswerCarriesTheSecurityHeaders) {
  const int port = Start();
  for (const std::string path : {"/", "/missing", "/fail"}) {
    auto answer = Fetch(port, "GET", path);
    EXPECT_EQ(answer.Headers["referrer-policy"], "no-referrer") << path;
    EXPECT_EQ(answer.Headers["x-content-type-options"], "nosniff") << path;
    EXPECT_NE(answer.Headers["content-security-policy"].find("frame-ancestors 'none'"),
              std::string::npos);
    EXPECT_EQ(answer.Headers["content-security-policy"].find("unsafe-inline"), std::string::npos);
  }
  EXPECT_EQ(Fetch(port, "GET", "/").Body, "ahoj 127.0.0.1");
  const auto failed = Fetch(port, "GET", "/fail");
  EXPECT_EQ(failed.Status, 500);
  EXPECT_EQ(failed.Body.find("disk"), std::string::npos) << "no detail leaks to the client";
}

TEST_F(HttpServerTest, RefusesOversizedBodiesUrlsAndHeaders) {
  const int port = Start();
  EXPECT_EQ(Fetch(port, "POST", "/echo", std::string(64 * 1024, 'x')).Status, 200);
  EXPECT_EQ(Fetch(port, "POST", "/echo", std::string(64 * 1024 + 1, 'x')).Status, 413);
  EXPECT_EQ(Fetch(port, "GET", "/?q=" + std::string(8 * 1024, 'x')).Status, 414);
  EXPECT_EQ(Fetch(port, "GET", "/?q=" + std::string(40 * 1024, 'x')).Status, 414);
  EXPECT_EQ(Fetch(port, "GET", "/", "", "X-Big: " + std::string(17 * 1024, 'x') + "\r\n").Status,
            431);
  EXPECT_EQ(Fetch(port, "GET", "/", "", "X-Big: " + std::string(60 * 1024, 'x') + "\r\n").Status,
            431);

  // A chunked body that grows past the limit without saying its size.
  TestConnection chunked("127.0.0.1", port);
  std::string request =
      "POST /echo HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
  for (int k = 0; k < 70; ++k) request += "400\r\n" + std::string(1024, 'y') + "\r\n";
  chunked.Send(request + "0\r\n\r\n");
  EXPECT_EQ(chunked.Read().Status, 413);
}

TEST_F(HttpServerTest, ASlowClientNeitherBlocksOthersNorHoldsItsConnection) {
  const int port = Start();
  std::vector<std::unique_ptr<TestConnection>> tricklers;
  for (int k = 0; k < 20; ++k) {
    tricklers.push_back(std::make_unique<TestConnection>("127.0.0.1", port));
    tricklers.back()->Send("GET / HTTP/1.1\r\nHost: x\r\n");
  }
  const auto start = std::chrono::steady_clock::now();
  // One byte every 300 ms: the idle timeout (1 s) never fires, but the
  // deadline (2 s) for the whole request does.
  bool cut = false;
  for (int second = 0; second < 12 && !cut; ++second) {
    for (auto& trickler : tricklers) trickler->Send("X");
    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(Fetch(port, "GET", "/").Status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - before, 500ms);
    cut = tricklers.front()->ClosedByServer(300ms);
  }
  EXPECT_TRUE(cut);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
}

TEST_F(HttpServerTest, TheForwardedAddressCountsOnlyBehindAProxy) {
  const std::string forwarded = "X-Forwarded-For: 203.0.113.9, 198.51.100.7\r\n";
  int port = Start(false);
  EXPECT_EQ(Fetch(port, "GET", "/", "", forwarded).Body, "ahoj 127.0.0.1");
  server_.reset();
  port = Start(true);
  EXPECT_EQ(Fetch(port, "GET", "/", "", forwarded).Body, "ahoj 198.51.100.7");
  EXPECT_EQ(Fetch(port, "GET", "/").Body, "ahoj 127.0.0.1");
}

}  // namespace
}  // namespace rally::web
