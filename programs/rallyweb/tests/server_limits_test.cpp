// The limits and headers of the real rallyweb on 127.0.0.1.
#include <signal.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "http_client.h"
#include "served_rally.h"

namespace rally::web {
namespace {

using namespace std::chrono_literals;
using testing::Fetch;
using testing::TestConnection;

// A sound route in the map's own station names; the tests below post it where an answer of success
// is wanted.
const std::string kRoute = "Jméno: Jana\nStart: Praha hl. n.\nOs: Úvaly\n";

class ServerLimitsTest : public testing::ServedRallyTest {
 protected:
  // The folder is made afresh for each test, but the server is not started here, because tests
  // pass it different options.
  void SetUp() override { Init(); }
};

TEST_F(ServerLimitsTest, SizesBeyondTheLimitsAreRefused) {
  const auto server = Serve();
  const int port = server->Port();
  // A route just under 64 KiB is read; one byte more is not.
  std::string big = kRoute + "# " + std::string(64 * 1024 - kRoute.size() - 3, 'x') + "\n";
  // The padding brings the text to exactly 64 * 1024 = 65536 bytes: the route, 2 for "# ", the x's
  // and 1 for the line end. As a comment line it does not change the route.
  EXPECT_EQ(Fetch(port, "POST", "/api/score", big).Status, 200);
  EXPECT_EQ(Fetch(port, "POST", "/api/score", big + "x").Status, 413);
  EXPECT_EQ(Fetch(port, "POST", "/api/routes", big + "x").Status, 413);
  // The query alone is 8 KiB, so with the path before it the request line is over that size.
  EXPECT_EQ(Fetch(port, "GET", "/api/stations?q=" + std::string(8 * 1024, 'a')).Status, 414);
  EXPECT_EQ(Fetch(port, "GET", "/", "", "X-Pad: " + std::string(16 * 1024, 'a') + "\r\n").Status,
            431);
  EXPECT_EQ(Fetch(port, "POST", "/api/score", kRoute).Status, 200) << "the server lives on";
}

TEST_F(ServerLimitsTest, EveryAnswerCarriesTheSecurityHeaders) {
  const auto server = Serve();
  // A query, a post and a lookup of a route that was not sent: the headers must not depend on the
  // handler or on its success, so the status is not checked.
  for (const auto& [method, path] : std::vector<std::pair<std::string, std::string>>{
           {"GET", "/api/stations?q=pra"}, {"POST", "/api/score"}, {"GET", "/api/routes/x"}}) {
    auto answer = Fetch(server->Port(), method, path, method == "POST" ? kRoute : "");
    EXPECT_EQ(answer.Headers["referrer-policy"], "no-referrer") << path;
    EXPECT_EQ(answer.Headers["x-content-type-options"], "nosniff") << path;
    const std::string& policy = answer.Headers["content-security-policy"];
    EXPECT_NE(policy.find("frame-ancestors 'none'"), std::string::npos) << path;
    EXPECT_NE(policy.find("script-src 'self'"), std::string::npos) << path;
    // This would also hold for a missing policy; the two checks before it make sure there is one.
    EXPECT_EQ(policy.find("unsafe-inline"), std::string::npos) << path;
  }
}

TEST_F(ServerLimitsTest, ATricklingClientBlocksNobody) {
  const auto server = Serve();
  // Holds the connections open until the test ends; destroying one would free the server from
  // waiting on it.
  std::vector<std::unique_ptr<TestConnection>> slow;
  for (int k = 0; k < 16; ++k) {
    slow.push_back(std::make_unique<TestConnection>("127.0.0.1", server->Port()));
    // Promises 1000 bytes of body, of which three arrive during the test, so these requests stay
    // unfinished throughout.
    slow.back()->Send("POST /api/score HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n\r\n");
  }
  for (int second = 0; second < 3; ++second) {
    for (auto& connection : slow) connection->Send("J");
    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(Fetch(server->Port(), "POST", "/api/score", kRoute).Status, 200);
    // A server that waited for a slow body before turning to others would go well past this.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 500ms);
    std::this_thread::sleep_for(1s);  // the trickle's pace is what is tested
  }
}

TEST_F(ServerLimitsTest, SubmissionsAreLimitedPerAddressAndHour) {
  const std::string firstClient = "X-Forwarded-For: 198.51.100.1\r\n";
  const std::string secondClient = "X-Forwarded-For: 198.51.100.2\r\n";
  {
    // Without --behind-proxy the forwarded address is a client's word only.
    const auto server = Serve({"--submissions-per-hour", "2"});
    EXPECT_EQ(Fetch(server->Port(), "POST", "/api/routes", kRoute, firstClient).Status, 201);
    EXPECT_EQ(Fetch(server->Port(), "POST", "/api/routes", kRoute, secondClient).Status, 201);
    // The third post is refused with no forwarded address at all: the two before it were counted
    // under the connection's own address, whatever they claimed.
    const auto refused = Fetch(server->Port(), "POST", "/api/routes", kRoute);
    EXPECT_EQ(refused.Status, 429);
    EXPECT_NE(refused.Body.find("zkuste to později"), std::string::npos);
    EXPECT_EQ(Fetch(server->Port(), "POST", "/api/score", kRoute).Status, 200)
        << "checks have a limit of their own";
  }
  // The server in the block above has ended by now, so two never share the folder. This one counts
  // by the forwarded address: the first client's second post is refused, while the second client
  // still has its one.
  const auto server = Serve({"--submissions-per-hour", "1", "--behind-proxy"});
  EXPECT_EQ(Fetch(server->Port(), "POST", "/api/routes", kRoute, firstClient).Status, 201);
  EXPECT_EQ(Fetch(server->Port(), "POST", "/api/routes", kRoute, firstClient).Status, 429);
  const auto other = Fetch(server->Port(), "POST", "/api/routes", kRoute, secondClient);
  EXPECT_EQ(other.Status, 201);
  // The link handed out behind a proxy is an https one, although this test speaks plain HTTP to
  // the server.
  EXPECT_TRUE(nlohmann::json::parse(other.Body)["link"].get<std::string>().starts_with("https://"));
}

TEST_F(ServerLimitsTest, NamesThatCannotStandAreRefused) {
  const auto server = Serve();
  // One name is a character over 100, the other holds an escape character that would act on a
  // terminal.
  for (const std::string& name : {std::string(101, 'n'), std::string("Jana\x1b[2J")}) {
    const auto refused =
        Fetch(server->Port(), "POST", "/api/routes", "Jméno: " + name + "\nStart: 1\nOs: 2\n");
    EXPECT_EQ(refused.Status, 422);
    const auto body = nlohmann::json::parse(refused.Body);
    EXPECT_EQ(body["errors"][0]["line"], 1);
    // The name starts after "Jméno: ", which is 7 characters, so the error points at column 8.
    // Counted in bytes it would be 9.
    EXPECT_EQ(body["errors"][0]["column"], 8);
  }
}

TEST_F(ServerLimitsTest, TheFormRefusesAFaultyEmailBesideItsField) {
  const auto server = Serve();
  auto page = Fetch(server->Port(), "GET", "/");
  const std::string cookie = page.Headers["set-cookie"];
  ASSERT_TRUE(cookie.starts_with("formular=")) << cookie;
  EXPECT_NE(cookie.find("HttpOnly"), std::string::npos);
  EXPECT_NE(cookie.find("SameSite=Strict"), std::string::npos);
  // "formular=" is 9 characters long and the token after it 32. The form must send the same token
  // in its field as in the cookie.
  const std::string token = cookie.substr(9, 32);
  // The name is a script tag and the address has two @ signs, so one answer shows both the email
  // error and how the page escapes what was typed.
  const std::string form = "token_formulare=" + token +
                           "&jmeno=%3Cscript%3Ex%3C%2Fscript%3E&email=jana%40%40example.cz"
                           "&start=Praha+hl.+n.&vlak=Os&stanice=%C3%9Avaly&akce=odeslat";
  const std::string headers =
      "Cookie: formular=" + token + "\r\nContent-Type: application/x-www-form-urlencoded\r\n";
  const auto refused = Fetch(server->Port(), "POST", "/", form, headers);
  EXPECT_EQ(refused.Status, 422);
  const std::size_t errors = refused.Body.find("id=\"email-chyby\"");
  ASSERT_NE(errors, std::string::npos);
  // Looks only at the 200 bytes from the element's id on, so the message has to stand beside its
  // field and not just somewhere on the page.
  EXPECT_NE(refused.Body.substr(errors, 200).find("E-mail musí mít tvar"), std::string::npos);
  EXPECT_EQ(refused.Body.find("<script>x"), std::string::npos) << "the name comes back escaped";
  EXPECT_NE(refused.Body.find("&lt;script&gt;x&lt;/script&gt;"), std::string::npos);
  // Without the cookie the same post changes nothing.
  EXPECT_EQ(Fetch(server->Port(), "POST", "/", form,
                  "Content-Type: application/x-www-form-urlencoded\r\n")
                .Status,
            403);
}

}  // namespace
}  // namespace rally::web
