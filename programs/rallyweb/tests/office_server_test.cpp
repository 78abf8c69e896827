// The office on the real rallyweb on 127.0.0.1: its doors closed without a
// session, its cookie, its login limit behind a proxy, and the published
// standings against vysledky's page for the same route files.
#include <sys/stat.h>

#include <chrono>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/tests/test_support.h"
#include "http_client.h"
#include "served_rally.h"

namespace rally::web {
namespace {

using testing::Fetch;
using testing::HttpAnswer;
using testing::RunToEnd;
using testing::TestConnection;
using namespace std::chrono_literals;

constexpr const char* kPassword = testing::kOfficePassword;
// A header string here ends with its own CRLF, so several can simply be joined, as cookie + kForm
// is below. A header added without it would run into the next one.
constexpr const char* kForm = "Content-Type: application/x-www-form-urlencoded\r\n";

// The value of name="NAME" value="..." in a page.
std::string HiddenValue(const std::string& page, const std::string& name) {
  // The search is for the literal text, so the page must write name straight before value, with
  // one space and double quotes. The value comes back as it stands in the page, with no entities
  // decoded, and a field that isn't there gives an empty string.
  const std::string marker = "name=\"" + name + "\" value=\"";
  const std::size_t at = page.find(marker);
  if (at == std::string::npos) return {};
  const std::size_t from = at + marker.size();
  // substr takes a length, hence the subtraction of from. If the closing quote is missing, the
  // length is huge and substr stops at the page's end.
  return page.substr(from, page.find('"', from) - from);
}

// Gives an empty string when the answer sets no cookie or when its set-cookie starts with another
// name. The tests use the empty result as proof that no session was given.
std::string CookieValue(const HttpAnswer& answer, const std::string& name) {
  const auto cookie = answer.Headers.find("set-cookie");
  if (cookie == answer.Headers.end() || !cookie->second.starts_with(name + "=")) return {};
  // For "formular=abc; Path=/" and the name formular, the value starts at 9 and the semicolon is
  // at 12, so the length is 12 - 8 - 1 = 3 and the result is "abc".
  return cookie->second.substr(name.size() + 1, cookie->second.find(';') - name.size() - 1);
}

// Init has to come before Serve in each test, since the server runs on the rally that Init made.
// The folder dir_ and the rally's path rally_ come from the base fixture.
class OfficeServerTest : public testing::ServedRallyTest {
 protected:
  // The login page's form posted as a browser posts it.
  static HttpAnswer LogIn(int port, const std::string& password, const std::string& headers = "") {
    // The form is fetched first because its token must come back twice, as a field and as a
    // cookie. The caller's headers go with both requests, so a forwarded address holds for the
    // whole login.
    const HttpAnswer form = Fetch(port, "GET", "/kancelar/prihlaseni", "", headers);
    const std::string token = CookieValue(form, "formular");
    // EXPECT, not ASSERT: gtest's ASSERT macros return without a value and don't compile in a
    // function that returns an answer.
    EXPECT_EQ(HiddenValue(form.Body, "token_formulare"), token);
    // The password goes into the form body without percent-encoding, so a test may use only
    // characters that mean nothing there. A + or & would reach the server as something else.
    return Fetch(port, "POST", "/kancelar/prihlaseni",
                 "token_formulare=" + token + "&heslo=" + password,
                 headers + kForm + "Cookie: formular=" + token + "\r\n");
  }
};

TEST_F(OfficeServerTest, NothingOfTheOfficeWithoutASessionAndNoChangeWithoutItsToken) {
  Init("Test");
  const auto server = Serve();
  const int port = server->Port();
  // A real participant's token is needed below: it is tried as an office session and must open no
  // more than an absent cookie does.
  const auto route = Fetch(port, "POST", "/api/routes", "Jméno: Jana\nStart: 1\nOs: 2\n");
  ASSERT_EQ(route.Status, 201);
  const std::string participant = nlohmann::json::parse(route.Body)["token"];

  for (const std::string& cookie : {std::string(), "Cookie: kancelar=" + participant + "\r\n"}) {
    for (const char* page : {"/kancelar", "/kancelar/ucastnik/1", "/kancelar/vysledky"}) {
      const HttpAnswer answer = Fetch(port, "GET", page, "", cookie);
      EXPECT_EQ(answer.Status, 303) << page << cookie;
      EXPECT_EQ(answer.Headers.at("location"), "/kancelar/prihlaseni") << page;
    }
    // The API answers 401 where the pages redirect, as a program has no use for a login form.
    EXPECT_EQ(Fetch(port, "GET", "/api/office/submissions", "", cookie).Status, 401);
    // This post has neither a session nor a csrf field and gets the redirect, not the 403 that the
    // same post gets below with a session. So the session is judged before the token.
    EXPECT_EQ(Fetch(port, "POST", "/kancelar/vysledky", "", cookie + kForm).Status, 303);
  }
  const HttpAnswer own = Fetch(port, "GET", "/trasa/" + participant);
  EXPECT_EQ(own.Status, 200);
  EXPECT_EQ(own.Body.find("/kancelar"), std::string::npos) << "the private link leads nowhere else";

  const HttpAnswer login = LogIn(port, kPassword);
  ASSERT_EQ(login.Status, 303);
  const std::string session = CookieValue(login, "kancelar");
  // The whole header is compared, so an attribute too many fails as well. Secure must be absent
  // here, where the server runs without --behind-proxy.
  EXPECT_EQ(login.Headers.at("set-cookie"),
            "kancelar=" + session + "; Path=/; HttpOnly; SameSite=Strict");
  const std::string cookie = "Cookie: kancelar=" + session + "\r\n";
  const HttpAnswer table = Fetch(port, "GET", "/kancelar", "", cookie);
  ASSERT_EQ(table.Status, 200);
  EXPECT_NE(table.Body.find("Jana"), std::string::npos);
  const std::string csrf = HiddenValue(table.Body, "csrf");
  // ASSERT, because the posts below mean nothing with an empty token: the refusals would still
  // pass and the accepted post would fail for the wrong reason.
  ASSERT_EQ(csrf.size(), 64u);

  EXPECT_EQ(Fetch(port, "POST", "/kancelar/vysledky", "", cookie + kForm).Status, 403);
  EXPECT_EQ(
      Fetch(port, "POST", "/kancelar/vysledky", "csrf=" + std::string(64, '0'), cookie + kForm)
          .Status,
      403);
  // The 404 shows that the two refused posts published nothing, so the 200 that follows can only
  // come from the post with the right token.
  EXPECT_EQ(Fetch(port, "GET", "/vysledky").Status, 404) << "nothing published";
  EXPECT_EQ(Fetch(port, "POST", "/kancelar/vysledky", "csrf=" + csrf, cookie + kForm).Status, 303);
  EXPECT_EQ(Fetch(port, "GET", "/vysledky").Status, 200);

  // The last request sends the same cookie that opened the table above. Its redirect shows that
  // the session ended on the server and not merely in the browser.
  EXPECT_EQ(Fetch(port, "POST", "/kancelar/odhlaseni", "csrf=" + csrf, cookie + kForm).Status, 303);
  EXPECT_EQ(Fetch(port, "GET", "/kancelar", "", cookie).Status, 303) << "logged out";
}

TEST_F(OfficeServerTest, BehindAProxyTheLimitIsTheForwardedAddresssAndTheCookieSecure) {
  Init("Test");
  const auto server = Serve({"--behind-proxy"});
  const int port = server->Port();
  const std::string guesser = "X-Forwarded-For: 203.0.113.5\r\n";
  // Five wrong passwords, k from 0 to 4, each get the plain refusal. The sixth try is the first to
  // meet the limit.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(LogIn(port, "spatne-heslo", guesser).Status, 403) << k;
  // The password is right this time, yet the answer is 429 and sets no office cookie: while the
  // limit holds, a good guess can't be told from a bad one.
  const HttpAnswer locked = LogIn(port, kPassword, guesser);
  EXPECT_EQ(locked.Status, 429);
  EXPECT_EQ(locked.Headers.at("retry-after"), "60");
  EXPECT_TRUE(CookieValue(locked, "kancelar").empty());

  const HttpAnswer office = LogIn(port, kPassword, "X-Forwarded-For: 203.0.113.6\r\n");
  ASSERT_EQ(office.Status, 303);
  EXPECT_TRUE(office.Headers.at("set-cookie").ends_with("; HttpOnly; SameSite=Strict; Secure"));
}

// The largest map there can be, 65,535 stations in 4 MiB, goes through the
// office; the same body without a session is turned to the login unread.
TEST_F(OfficeServerTest, TheOfficeUploadsTheLargestMapAndNobodyElseSendsSoMuch) {
  Init("Test");
  const std::string mapFile = dir_.File("velka.map");
  ASSERT_EQ(RunToEnd(MAPGEN_PATH, {"65535", mapFile, "souhlasna"}).Status, 0);
  const std::string map = dir_.Read("velka.map");
  // 65,535 stations of 64 bytes make 4,194,240 bytes, one station short of 4 MiB.
  ASSERT_EQ(map.size(), 65535u * 64);
  const auto server = Serve();
  const int port = server->Port();
  const std::string cookie =
      "Cookie: kancelar=" + CookieValue(LogIn(port, kPassword), "kancelar") + "\r\n";
  const std::string csrf =
      HiddenValue(Fetch(port, "GET", "/kancelar/mapa", "", cookie).Body, "csrf");
  ASSERT_EQ(csrf.size(), 64u);

  const std::string boundary = "hranice7MA4YWxkTrZu0gW";
  const std::string type = "Content-Type: multipart/form-data; boundary=" + boundary + "\r\n";
  // Each part opens with two dashes and the boundary, and the last delimiter has two more dashes
  // behind it. The map's bytes go in raw, since std::string carries zero bytes as well.
  const std::string body = "--" + boundary +
                           "\r\nContent-Disposition: form-data; name=\"csrf\"\r\n\r\n" + csrf +
                           "\r\n--" + boundary +
                           "\r\nContent-Disposition: form-data; name=\"mapa\"; "
                           "filename=\"velka.map\"\r\nContent-Type: application/octet-stream"
                           "\r\n\r\n" +
                           map + "\r\n--" + boundary + "--\r\n";
  // Reading and scoring on 65,535 stations takes some seconds, ten times
  // that under the sanitizers.
  const auto slow = std::chrono::minutes(2);
  const HttpAnswer preview = Fetch(port, "POST", "/kancelar/mapa", body, cookie + type, "", slow);
  ASSERT_EQ(preview.Status, 200) << preview.Body.substr(0, 2000);
  EXPECT_NE(preview.Body.find("<strong>velka.map</strong>, stanic 65535."), std::string::npos);
  // The change takes two steps. The upload only answers with a preview, and this post sends the
  // preview's hidden kandidat and zaklad back to confirm it.
  const HttpAnswer replaced =
      Fetch(port, "POST", "/kancelar/mapa/potvrdit",
            "csrf=" + csrf + "&kandidat=" + HiddenValue(preview.Body, "kandidat") +
                "&zaklad=" + HiddenValue(preview.Body, "zaklad"),
            cookie + kForm, "", slow);
  EXPECT_EQ(replaced.Status, 200);
  EXPECT_NE(replaced.Body.find("Mapa vyměněna za velka.map"), std::string::npos);

  // Without a live session the headers alone are answered, and the
  // connection ends: the body is never read. The office's other forms keep
  // the usual limit.
  const std::string login = "/kancelar/prihlaseni";
  // As long as the csrf value above but belonging to no login, so it must be treated like no
  // cookie at all.
  const std::string stale = "Cookie: kancelar=" + std::string(64, 'a') + "\r\n";
  // The first four rows lack a live session and are sent to the login. The last has one, but its
  // path doesn't take large bodies, so the size is refused with 413.
  const struct {
    std::string Path;
    std::string Cookie;
    int Status;
  } unread[] = {
      {"/kancelar/mapa", "", 303},           {"/kancelar/mapa", stale, 303},
      {"/kancelar/soubory/import", "", 303}, {"/kancelar/soubory/import", stale, 303},
      {"/kancelar/vysledky", cookie, 413},
  };
  for (const auto& [path, sender, status] : unread) {
    TestConnection connection("127.0.0.1", port);
    // Only the headers are sent, announcing the full size of the upload. A server that waited for
    // the body would give no answer within the two seconds below.
    connection.Send("POST " + path + " HTTP/1.1\r\nHost: x\r\n" + sender + type +
                    "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n");
    HttpAnswer answer = connection.Read(2s);
    EXPECT_EQ(answer.Status, status) << path << sender;
    // The operator [] gives an empty string for a missing header, so the 413 row also checks that
    // no redirect is sent. It is also why answer isn't const.
    EXPECT_EQ(answer.Headers["location"], status == 303 ? login : "") << path;
    // On a connection kept open, body bytes still to come would be taken for the next request.
    EXPECT_TRUE(connection.ClosedByServer(1s)) << path << sender;
  }
}

TEST_F(OfficeServerTest, ThePasswordCommandChangesThePasswordAndEndsEverySession) {
  Init("Test");
  const auto server = Serve();
  const int port = server->Port();
  const std::string cookie =
      "Cookie: kancelar=" + CookieValue(LogIn(port, kPassword), "kancelar") + "\r\n";
  ASSERT_EQ(Fetch(port, "GET", "/kancelar", "", cookie).Status, 200);

  // The password is the first line without its CRLF. The login below with exactly that text shows
  // that neither the \r nor the second line became part of it.
  dir_.Write("nove", "nove-heslo-kancelare\r\nzbytek\n");
  // The command runs as its own process while the server is up. The server must notice the change
  // without a restart.
  const auto changed =
      RunToEnd(RALLYWEB_PATH, {"password", rally_, "--password-file", dir_.File("nove")});
  EXPECT_EQ(changed.Status, 0) << changed.Output;
  EXPECT_NE(changed.Output.find("Heslo kanceláře je změněno"), std::string::npos);
  EXPECT_EQ(Fetch(port, "GET", "/kancelar", "", cookie).Status, 303) << "the session ended";
  EXPECT_EQ(LogIn(port, kPassword).Status, 403);
  EXPECT_EQ(LogIn(port, "nove-heslo-kancelare").Status, 303);

  // Six characters, two under the minimum of eight.
  dir_.Write("kratke", "kratke\n");
  // Each case has one fault: a short password, a folder that was never made, a password file that
  // was never written. Each must end with 1 and name its reason.
  for (const auto& [args, message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"password", rally_, "--password-file", dir_.File("kratke")},
            "heslo kanceláře musí mít aspoň 8 znaků"},
           {{"password", dir_.File("nic"), "--password-file", dir_.File("nove")},
            "neobsahuje rally"},
           {{"password", rally_, "--password-file", dir_.File("chybi")},
            "nelze přečíst soubor s heslem"}}) {
    const auto refused = RunToEnd(RALLYWEB_PATH, args);
    EXPECT_EQ(refused.Status, 1) << refused.Output;
    EXPECT_NE(refused.Output.find(message), std::string::npos) << refused.Output;
  }
  // Missing arguments end with 2, which tells a wrong call from a refused one.
  EXPECT_EQ(RunToEnd(RALLYWEB_PATH, {"password"}).Status, 2);
  EXPECT_EQ(LogIn(port, "nove-heslo-kancelare").Status, 303) << "the refusals changed nothing";
}

TEST_F(OfficeServerTest, ThePublishedPageIsVysledkysForTheSameRouteFiles) {
  // vysledky heads its page "Výsledky"; so is this rally called.
  Init("Výsledky");
  // Adam and Čeněk ride the same route, so only the bonus given below sets them apart. The order
  // matters: the office pages use the participant's number, and Čeněk is posted third and Petr
  // fourth.
  const std::vector<std::string> routes = {
      "Jméno: Jana Nováková\nStart: Praha hl. n.\nOs: Úvaly, Český Brod, Pečky, Kolín\n",
      "Jméno: Adam\nStart: Praha hl. n.\nOs: Úvaly, Český Brod\n",
      "Jméno: Čeněk\nStart: Praha hl. n.\nOs: Úvaly, Český Brod\n",
      "Jméno: Petr\nStart: Praha hl. n.\nOs: Úvaly\n"};
  const auto server = Serve();
  const int port = server->Port();
  for (const std::string& route : routes)
    ASSERT_EQ(Fetch(port, "POST", "/api/routes", route).Status, 201);
  const std::string cookie =
      "Cookie: kancelar=" + CookieValue(LogIn(port, kPassword), "kancelar") + "\r\n";
  // The form's page is the path without its last part: /kancelar/ucastnik/3/bonifikace is posted
  // from /kancelar/ucastnik/3. It is fetched anew for each post, so csrf and zaklad match the
  // state being changed.
  const auto post = [&](const std::string& path, const std::string& fields) {
    const HttpAnswer page = Fetch(port, "GET", path.substr(0, path.rfind('/')), "", cookie);
    const std::string csrf = HiddenValue(page.Body, "csrf");
    const std::string base = HiddenValue(page.Body, "zaklad");
    return Fetch(port, "POST", path, "csrf=" + csrf + "&zaklad=" + base + "&" + fields,
                 cookie + kForm)
        .Status;
  };
  EXPECT_EQ(post("/kancelar/ucastnik/3/bonifikace", "bonifikace=25"), 303);
  EXPECT_EQ(post("/kancelar/ucastnik/4/vyrazeni", "akce=vyradit"), 303);
  // Publishing comes after both changes, so the public page must already hold the bonus and leave
  // Petr out.
  const HttpAnswer standings = Fetch(port, "GET", "/kancelar/vysledky", "", cookie);
  EXPECT_EQ(Fetch(port, "POST", "/kancelar/vysledky", "csrf=" + HiddenValue(standings.Body, "csrf"),
                  cookie + kForm)
                .Status,
            303);
  const HttpAnswer published = Fetch(port, "GET", "/vysledky");
  ASSERT_EQ(published.Status, 200);

  // The same routes as route files, the bonus in its line, the withdrawn left out.
  const std::string files = dir_.File("trasy");
  // Both folders must exist before they are used: the route files are written into the first and
  // vysledky is given the second for its output.
  ASSERT_EQ(mkdir(files.c_str(), 0700), 0);
  const std::string out = dir_.File("vystup");
  ASSERT_EQ(mkdir(out.c_str(), 0700), 0);
  dir_.Write("trasy/jana.trasa", routes[0]);
  dir_.Write("trasy/adam.trasa", routes[1]);
  dir_.Write("trasy/cenek.trasa", routes[2] + "Bonifikace: 25\n");
  const auto vysledky = RunToEnd(VYSLEDKY_PATH, {SAMPLE_MAP, files, "-o", out});
  ASSERT_EQ(vysledky.Status, 0) << vysledky.Output;
  // Byte for byte, so a difference in layout, order or rounding between the two programs fails
  // here.
  EXPECT_EQ(published.Body, rally::testing::ReadFileBytes(out + "/vysledky.html"));

  const nlohmann::json api = nlohmann::json::parse(Fetch(port, "GET", "/api/standings").Body);
  ASSERT_EQ(api["standings"].size(), 3u);
  EXPECT_EQ(api["title"], "Výsledky");
  // Three places, as Petr is withdrawn. The bonus must be 25 for Čeněk and 0 for the other two, so
  // it can't have landed on the wrong participant.
  for (const nlohmann::json& place : api["standings"])
    EXPECT_EQ(place["bonus"], place["name"] == "Čeněk" ? 25 : 0) << place.dump();
}

}  // namespace
}  // namespace rally::web
