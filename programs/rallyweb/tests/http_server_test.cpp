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

  // Builds the server from the router as it stands, so a test adds its own routes or error answer
  // first. Port 0 lets the system choose a free port, and the one really bound is read back from
  // Address(). The deadline of 2 s and idle timeout of 1 s let the slow-client test end within
  // seconds.
  int Start(bool behindProxy = false) {
    ServerOptions options;
    options.Listen = *ParseListenAddress("127.0.0.1:0");
    options.BehindProxy = behindProxy;
    options.Limits.RequestDeadline = 2s;
    options.Limits.IdleTimeoutSeconds = 1;
    server_ = std::make_unique<HttpServer>(router_, options);
    return testing::PortOf(server_->Address());
  }

  // Declared before server_, so the server built from it is destroyed first.
  Router router_;
  std::unique_ptr<HttpServer> server_;
};

TEST_F(HttpServerTest, EveryAnswerCarriesTheSecurityHeaders) {
  const int port = Start();
  // A handler's answer, a 404 and a handler that throws: the headers must be there whichever way
  // the answer came about.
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
  // 64 KiB is 65536 bytes and still passes; one byte more gives 413, so the limit itself is
  // allowed.
  EXPECT_EQ(Fetch(port, "POST", "/echo", std::string(64 * 1024, 'x')).Status, 200);
  EXPECT_EQ(Fetch(port, "POST", "/echo", std::string(64 * 1024 + 1, 'x')).Status, 413);
  // "/?q=" and 8192 letters make a target of 8196 characters, already too long. One of 40 KiB must
  // still get the same 414.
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
  // Each chunk is 0x400 = 1024 bytes, so 70 of them make 71680; the 65th passes the limit of
  // 65536.
  for (int k = 0; k < 70; ++k) request += "400\r\n" + std::string(1024, 'y') + "\r\n";
  chunked.Send(request + "0\r\n\r\n");
  EXPECT_EQ(chunked.Read().Status, 413);
}

// An upload route takes the larger body from whom its gate admits, as its
// headers tell; anyone else gets the gate's answer at once, the body unread.
TEST_F(HttpServerTest, AnUploadRouteTakesTheLargerBodyOnlyFromWhomItsGateAdmits) {
  // The handler answers with the body's size, which shows whether all of it arrived. The gate
  // returns nothing to admit a request, or else the answer that refuses it.
  router_.AddUpload(
      "POST", "/upload",
      [](const Request& r) { return Response::Text(200, std::to_string(r.Body.size())); },
      [](const Request& r) -> std::optional<Response> {
        if (r.Header("x-pass") == "ano") return std::nullopt;
        return Response::Text(401, "kdo jsi");
      });
  const int port = Start();
  const std::string pass = "X-Pass: ano\r\n";
  const std::string big(256 * 1024, 'x');
  EXPECT_EQ(Fetch(port, "POST", "/upload", big, pass).Body, std::to_string(big.size()));
  // No pass here, yet the handler runs: the gate's refusal counts only for a body over the usual
  // 64 KiB.
  EXPECT_EQ(Fetch(port, "POST", "/upload", "small").Body, "5") << "the handler decides the rest";

  // These requests announce a length and send no body, so the answer has to come from the headers.
  // Even with the pass, one byte over 8 MiB is too much, and on /echo, which is no upload route,
  // the pass changes nothing.
  const struct {
    std::string Path;
    std::string Headers;
    int Status;
  } unread[] = {
      {"/upload", pass + "Content-Length: " + std::to_string(8 * 1024 * 1024 + 1) + "\r\n", 413},
      {"/upload", "Content-Length: " + std::to_string(big.size()) + "\r\n", 401},
      {"/upload", "Content-Length: " + std::to_string(64 * 1024 + 1) + "\r\n", 401},
      {"/echo", pass + "Content-Length: " + std::to_string(big.size()) + "\r\n", 413},
  };
  for (const auto& [path, headers, status] : unread) {
    TestConnection connection("127.0.0.1", port);
    connection.Send("POST " + path + " HTTP/1.1\r\nHost: x\r\n" + headers + "\r\n");
    EXPECT_EQ(connection.Read(2s).Status, status) << path << headers;
    // The connection has to close: the announced body was left unread, and its bytes would
    // otherwise be taken for the next request.
    EXPECT_TRUE(connection.ClosedByServer(1s)) << path << headers;
  }
  TestConnection within("127.0.0.1", port);
  // 65536 is exactly the usual limit, so the server waits for the body instead of refusing. The
  // 300 ms stay well under the idle timeout of 1 s, which would close the connection too.
  within.Send("POST /upload HTTP/1.1\r\nHost: x\r\nContent-Length: 65536\r\n\r\n");
  EXPECT_FALSE(within.ClosedByServer(300ms)) << "a body of the usual size is awaited";

  // A chunked body not admitted is turned away once it passes the usual limit.
  TestConnection chunked("127.0.0.1", port);
  // No length is announced, so the headers alone can't decide; the 401 is due once more than 65536
  // bytes have come in.
  std::string request = "POST /upload HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
  for (int k = 0; k < 70; ++k) request += "400\r\n" + std::string(1024, 'y') + "\r\n";
  chunked.Send(request + "0\r\n\r\n");
  const auto turned = chunked.Read(2s);
  EXPECT_EQ(turned.Status, 401);
  EXPECT_EQ(turned.Body, "kdo jsi");
}

// Two lengths, a length beside chunks, or a framing header whose name a
// proxy in front may read otherwise, let the proxy and this server split one
// stream into different requests: the request is refused
// and the bytes after it are never read as one of their own.
TEST_F(HttpServerTest, ABodyFramedTwoWaysIsRefusedAndEndsTheConnection) {
  const int port = Start();
  // A whole request of its own, sent right behind each refused body.
  const std::string smuggled = "GET /smuggled HTTP/1.1\r\nHost: x\r\n\r\n";
  // Even two equal lengths give 400, and so does a space before the colon. A transfer coding other
  // than plain chunked gives 501.
  const struct {
    std::string Framing;
    std::string Body;
    int Status;
  } cases[] = {
      {"Content-Length: 5\r\nContent-Length: 44\r\n", "hello", 400},
      {"Content-Length: 5\r\nContent-Length: 5\r\n", "hello", 400},
      {"Content-Length: 4\r\nTransfer-Encoding: chunked\r\n", "0\r\n\r\n", 400},
      {"Transfer-Encoding: chunked\r\nContent-Length: 4\r\n", "0\r\n\r\n", 400},
      {"Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n", "0\r\n\r\n", 400},
      {"Transfer-Encoding: gzip, chunked\r\n", "0\r\n\r\n", 501},
      {"Transfer-Encoding: identity\r\n", "hello", 501},
      {"Content-Length : 5\r\nContent-Length: 44\r\n", "hello", 400},
      {"Transfer-Encoding : chunked\r\n", "0\r\n\r\n", 400},
  };
  for (const auto& [framing, body, status] : cases) {
    TestConnection connection("127.0.0.1", port);
    // The framing ends with its own CRLF, so the one added after it is the blank line that closes
    // the headers.
    connection.Send("POST /echo HTTP/1.1\r\nHost: x\r\n" + framing + "\r\n" + body + smuggled);
    auto answer = connection.Read(2s);
    EXPECT_EQ(answer.Status, status) << framing;
    EXPECT_EQ(answer.Headers["x-content-type-options"], "nosniff") << framing;
    EXPECT_TRUE(connection.ClosedByServer(1s)) << framing << " leaves the connection open";
  }
  // One framing is read as ever.
  TestConnection chunked("127.0.0.1", port);
  // Names of transfer codings ignore case, so "Chunked" has to work as well.
  chunked.Send(
      "POST /echo HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: Chunked\r\n\r\n"
      "5\r\nhello\r\n0\r\n\r\n");
  EXPECT_EQ(chunked.Read(2s).Body, "hello");
}

TEST_F(HttpServerTest, ANulInTheAddressIsRefusedNotCutShort) {
  const int port = Start();
  // %00 decodes to a NUL, where a C string would end: "/echo%00" could then pass for /echo.
  for (const std::string target : {"/%00", "/%00.html", "/?q=%00", "/echo%00"})
    EXPECT_EQ(Fetch(port, "GET", target).Status, 400) << target;
  // %25 is the percent sign, so decoding once gives the plain text "%00"; decoding twice would
  // make a NUL of it.
  EXPECT_EQ(Fetch(port, "GET", "/?q=%2500").Status, 200) << "a percent sign and two zeros";
}

TEST_F(HttpServerTest, ATargetThatNamesTheServerIsItsPath) {
  const int port = Start();
  // Scheme and host are dropped from the target. The host need not be the address the server
  // listens on, and a target without a path means "/".
  EXPECT_EQ(Fetch(port, "GET", "http://127.0.0.1/").Body, "ahoj 127.0.0.1");
  EXPECT_EQ(Fetch(port, "POST", "https://rally.example/echo", "tělo").Body, "tělo");
  EXPECT_EQ(Fetch(port, "GET", "http://127.0.0.1").Body, "ahoj 127.0.0.1");
  EXPECT_EQ(Fetch(port, "GET", "http://127.0.0.1/missing").Status, 404);
}

TEST_F(HttpServerTest, AnHttp11RequestNamesItsHostOnce) {
  const int port = Start();
  const struct {
    std::string Request;
    int Status;
  } cases[] = {
      {"GET / HTTP/1.1\r\nHost: a\r\n", 200},
      {"GET / HTTP/1.1\r\n", 400},
      {"GET / HTTP/1.1\r\nHost: a\r\nHost: b\r\n", 400},
      {"GET / HTTP/1.0\r\n", 200},
  };
  for (const auto& [request, status] : cases) {
    TestConnection connection("127.0.0.1", port);
    connection.Send(request + "Connection: close\r\n\r\n");
    EXPECT_EQ(connection.Read(2s).Status, status) << request;
  }
}

// The library keeps a record of every argument, header and cookie: a
// request within the limits made of the shortest ones is still answered.
TEST_F(HttpServerTest, ARequestWithinTheLimitsIsAnsweredHoweverManyItsParts) {
  const int port = Start();
  // "Cookie: a" is 9 bytes and each ";a" adds 2, so 15 KiB hold nearly 7700 cookies; the target
  // brings 8000 separators on top.
  std::string cookies = "Cookie: a";
  while (cookies.size() < 15 * 1024) cookies += ";a";
  EXPECT_EQ(Fetch(port, "GET", "/?" + std::string(8000, '&'), "", cookies + "\r\n").Status, 200);
  // Each header is 4 bytes, so 12288 bytes make 3072 of them.
  std::string headers;
  while (headers.size() < 12 * 1024) headers += "a:\r\n";
  EXPECT_EQ(Fetch(port, "GET", "/?" + std::string(8000, '&'), "", headers).Status, 200);
  EXPECT_EQ(Fetch(port, "GET", "/?" + std::string(8300, '&')).Status, 414);
}

TEST_F(HttpServerTest, TheServersOwnAnswersAreTheRoutersErrorAnswers) {
  // The path handed over is without its query: a target of "/echo?q=xxx..." is reported below as
  // /echo.
  router_.SetErrorAnswer([](int status, const std::string& path) {
    return Response::Text(status, "chyba " + std::to_string(status) + " " + path);
  });
  const int port = Start();
  EXPECT_EQ(Fetch(port, "GET", "/missing").Body, "chyba 404 /missing");
  EXPECT_EQ(Fetch(port, "GET", "/fail").Body, "chyba 500 /fail");
  EXPECT_EQ(Fetch(port, "POST", "/echo", std::string(65 * 1024, 'x')).Body, "chyba 413 /echo");
  EXPECT_EQ(Fetch(port, "GET", "/echo?q=" + std::string(9000, 'x')).Body, "chyba 414 /echo");
  EXPECT_EQ(Fetch(port, "GET", "/x", "", "X-Big: " + std::string(17 * 1024, 'x') + "\r\n").Body,
            "chyba 431 /x");
  EXPECT_EQ(Fetch(port, "GET", "/echo", "", "Transfer-Encoding: gzip\r\n").Body, "chyba 501 /echo");
}

TEST_F(HttpServerTest, ASlowClientNeitherBlocksOthersNorHoldsItsConnection) {
  const int port = Start();
  // Twenty requests whose headers lack the closing blank line, so none of them is ever complete.
  std::vector<std::unique_ptr<TestConnection>> tricklers;
  for (int k = 0; k < 20; ++k) {
    tricklers.push_back(std::make_unique<TestConnection>("127.0.0.1", port));
    tricklers.back()->Send("GET / HTTP/1.1\r\nHost: x\r\n");
  }
  const auto start = std::chrono::steady_clock::now();
  // One byte every 300 ms: the idle timeout (1 s) never fires, but the
  // deadline (2 s) for the whole request does.
  bool cut = false;
  // "second" counts rounds, not seconds: a round waits up to 300 ms in ClosedByServer, so the 2 s
  // deadline falls near the seventh, and twelve rounds end the loop after about 3.6 s if nothing
  // is cut.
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
  // A proxy appends the address it was reached from, so the last entry is the nearest proxy's word
  // and the ones before it are whatever the request brought along.
  const std::string forwarded = "X-Forwarded-For: 203.0.113.9, 198.51.100.7\r\n";
  int port = Start(false);
  EXPECT_EQ(Fetch(port, "GET", "/", "", forwarded).Body, "ahoj 127.0.0.1");
  // Ends the first server before Start builds the next; the assignment in Start alone would
  // construct the new one while the old still ran.
  server_.reset();
  port = Start(true);
  EXPECT_EQ(Fetch(port, "GET", "/", "", forwarded).Body, "ahoj 198.51.100.7");
  EXPECT_EQ(Fetch(port, "GET", "/").Body, "ahoj 127.0.0.1");
}

}  // namespace
}  // namespace rally::web
