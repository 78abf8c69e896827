// A participant's name made to break out of every place it is shown: each
// page, the picture and the JSON give it back as text, never as markup.
#include <gtest/gtest.h>

#include "office_fixture.h"
#include "programs/rallyweb/http/security_headers.h"

namespace rally::web {
namespace {

using nlohmann::json;

constexpr const char* kName = "X<script>alert(1)</script>\"'&</svg><b>Y";

class HostileNameTest : public testing::OfficeTest {
 protected:
  // The participant's form posted as a browser without a script posts it.
  Response PostForm(const std::string& route) {
    const std::string formToken = NewToken();
    return Call("POST", "/",
                FormBody({{"token_formulare", formToken}, {"text", route}, {"akce", "odeslat"}}),
                {{"cookie", "formular=" + formToken},
                 {"content-type", "application/x-www-form-urlencoded"}});
  }

  // The name escaped as HTML or SVG text: the quote as &#39; or &apos;.
  static void ExpectEscaped(const Response& answer, const std::string& where) {
    EXPECT_EQ(answer.Status / 100, 2) << where;
    const std::string& body = answer.Body;
    EXPECT_EQ(body.find("<script>alert"), std::string::npos) << where;
    EXPECT_EQ(body.find("&</svg>"), std::string::npos) << where;
    EXPECT_EQ(body.find("<b>Y"), std::string::npos) << where;
    EXPECT_NE(body.find("X&lt;script&gt;alert(1)&lt;/script&gt;&quot;"), std::string::npos)
        << where;
    EXPECT_NE(body.find("&amp;&lt;/svg&gt;&lt;b&gt;Y"), std::string::npos) << where;
  }

  static std::string Picture(const Response& page) {
    const std::size_t start = page.Body.find("<svg");
    const std::size_t end = page.Body.rfind("</svg>");
    if (start == std::string::npos || end == std::string::npos) return {};
    return page.Body.substr(start, end - start);
  }
};

TEST_F(HostileNameTest, TheNameComesBackAsTextEverywhere) {
  const std::string route = std::string("Jméno: ") + kName + "\nStart: 1\nOs: 2\n";

  const Response refused = PostForm(std::string("Jméno: ") + kName + "\nStart: 1\nOs: 99\n");
  EXPECT_EQ(refused.Status, 422);
  ExpectEscaped({200, "", refused.Body, {}}, "the participant's page with its errors");

  const Response sent = PostForm(route);
  ASSERT_EQ(sent.Status, 303);
  const std::string receiptPath = HeaderOf(sent, "Location");
  const std::string ownPath = receiptPath.substr(0, receiptPath.find('?'));
  const std::string token = ownPath.substr(ownPath.rfind('/') + 1);
  const Response receipt = Call("GET", receiptPath);
  ExpectEscaped(receipt, "the receipt");
  const Response own = Call("GET", ownPath);
  ExpectEscaped(own, "the route's own page");
  ExpectEscaped({200, "", Picture(own), {}}, "the picture");

  const std::string session = LogIn();
  ExpectEscaped(Get(session, "/kancelar"), "the office's list");
  ExpectEscaped(Get(session, "/kancelar/ucastnik/1"), "the office's participant page");
  ExpectEscaped({200, "", Picture(Get(session, "/kancelar/ucastnik/1")), {}},
                "the office's picture");
  ASSERT_EQ(Post(session, "/kancelar/vysledky", {}).Status, 303);
  ExpectEscaped(Call("GET", "/vysledky"), "the published standings");

  // JSON gives the name back as it was sent, whatever a parser of it does.
  EXPECT_EQ(Json(Call("GET", "/api/routes/" + token))["name"], kName);
  EXPECT_EQ(Json(Call("POST", "/api/score", route))["name"], kName);
  EXPECT_EQ(Json(Get(session, "/api/office/submissions"))["submissions"][0]["name"], kName);
  EXPECT_EQ(Json(Call("GET", "/api/standings"))["standings"][0]["name"], kName);
}

// A shared computer's back button or a proxy must not keep a private link or
// the office's data.
TEST_F(HostileNameTest, PagesWithAPrivateLinkOrTheOfficesDataAreNotCached) {
  const std::string token = Submit("Jméno: Jana\nStart: 1\nOs: 2\n");
  const std::string session = LogIn();
  Post(session, "/kancelar/vysledky", {});
  std::vector<std::pair<std::string, Response>> answers = {
      {"receipt", Call("GET", "/trasa/" + token + "?prijata=1")},
      {"own page", Call("GET", "/trasa/" + token)},
      {"own JSON", Call("GET", "/api/routes/" + token)},
      {"login", Call("GET", "/kancelar/prihlaseni")},
      {"login posted", PostLogin(kPassword)},
      {"office list", Get(session, "/kancelar")},
      {"office record", Get(session, "/kancelar/ucastnik/1")},
      {"office standings", Get(session, "/kancelar/vysledky")},
      {"office API", Get(session, "/api/office/submissions")},
  };
  for (auto& [what, answer] : answers) {
    EXPECT_LT(answer.Status, 400) << what;
    AddSecurityHeaders(answer);  // as the server sends it
    EXPECT_EQ(HeaderOf(answer, "Cache-Control"), "no-store") << what;
  }
}

}  // namespace
}  // namespace rally::web
