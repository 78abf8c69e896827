// The participant's pages, request in and response out: the form posts
// without a script, errors beside their fields, the receipt, the link.
#include <gtest/gtest.h>

#include "common/utf8.h"
#include "programs/rallyweb/http/form_data.h"
#include "service_fixture.h"

namespace rally::web {
namespace {

using nlohmann::json;

// Requests go in through the base fixture's Call and come back as a Response. A test can then look
// into store_ to see what was really kept, or move now_ past the deadline.
class PagesTest : public testing::ServiceTest {
 protected:
  // The form token from a page's cookie, as the browser would keep it.
  std::string FormCookie(const Response& page) {
    // "formular=" has nine characters, so for "formular=ab; Path=/" the semicolon is at 11 and the
    // value is the two characters from 9. A page without the cookie gives an empty string.
    for (const auto& [name, value] : page.Headers)
      if (name == "Set-Cookie" && value.starts_with("formular="))
        return value.substr(9, value.find(';') - 9);
    return {};
  }

  // The fields are a list of pairs, not a map, because vlak and stanice repeat once for each ride
  // and their order says which belong together. Without withToken the field is left out, but the
  // cookie is still sent.
  Response Post(const std::string& path, std::vector<std::pair<std::string, std::string>> fields,
                bool withToken = true) {
    // The token comes from the front page even when the post goes to a private link, so one form
    // token serves both forms.
    const std::string token = FormCookie(Call("GET", "/"));
    if (withToken) fields.emplace_back("token_formulare", token);
    return Call(
        "POST", path, FormBody(fields),
        {{"cookie", "formular=" + token}, {"content-type", "application/x-www-form-urlencoded"}});
  }
};

TEST_F(PagesTest, TheFormHasItsLabelledFieldsAndSetsItsToken) {
  const Response page = Call("GET", "/");
  ASSERT_EQ(page.Status, 200);
  EXPECT_EQ(page.ContentType, "text/html; charset=utf-8");
  for (const std::string label :
       {"<label for=\"jmeno\">Jméno</label>", "<label for=\"email\">E-mail</label>",
        "<label for=\"start\">Start</label>", "<label for=\"vlak-1\">Vlak</label>",
        "<label for=\"stanice-1\">Stanice</label>", "<label for=\"text\">Trasa jako text</label>",
        ">Přidat jízdu</button>", ">Odeslat trasu</button>", "<legend>Jízda 1</legend>"})
    EXPECT_TRUE(Has(page, label)) << label;
  // The fixture's rally has markup in its title. The page must show it escaped, and the next line
  // makes sure that the raw form isn't there as well.
  EXPECT_TRUE(Has(page, "Rally &lt;b&gt;&amp;&lt;/b&gt;"));
  EXPECT_FALSE(Has(page, "<b>&</b>"));
  // Finds only a script tag without attributes, so a script loaded by its src is still allowed.
  EXPECT_FALSE(Has(page, "<script>")) << "no inline script";
  EXPECT_EQ(FormCookie(page).size(), 32u);
}

TEST_F(PagesTest, AddingARideGivesTheSameFormWithOneMore) {
  const Response page = Post("/", {{"jmeno", "Jana"},
                                   {"start", "Praha"},
                                   {"vlak", "Sp"},
                                   {"stanice", "Úvaly"},
                                   {"akce", "pridat"}});
  EXPECT_EQ(page.Status, 200);
  EXPECT_TRUE(Has(page, "<legend>Jízda 2</legend>"));
  EXPECT_TRUE(Has(page, "value=\"Úvaly\""));
  // The new ride starts with the train of the one before it, Sp, and not with Os, the first in the
  // list.
  EXPECT_TRUE(Has(page,
                  "<select id=\"vlak-2\" name=\"vlak\"><option>Os</option><option "
                  "selected>Sp</option>"));
  // akce=pridat only redraws the form. Nothing may reach the store before the route is sent.
  EXPECT_TRUE(store_->AllVersions().empty());
}

// A form's fields are percent-decoded into any bytes; the page says UTF-8.
TEST_F(PagesTest, FieldsThatAreNotUtf8OrControlsShowAsReplacementCharacters) {
  // Two control characters, a lead byte cut off at the end, a lead byte followed by a plain
  // letter, and U+009B, which is valid UTF-8 but a control. The last literal is split because \x
  // takes as many hex digits as follow, and the 4 would join 9B.
  const Response page = Post("/", {{"jmeno", "Ja\x01na\x1b[2J"},
                                   {"start", "Praha\xC3"},
                                   {"vlak", "Os"},
                                   {"stanice",
                                    "\xC3zvaly, \xC2\x9B"
                                    "4"},
                                   {"akce", "pridat"}});
  ASSERT_EQ(page.Status, 200);
  EXPECT_TRUE(Has(page, "value=\"Ja\uFFFDna\uFFFD[2J\""));
  EXPECT_TRUE(Has(page, "value=\"Praha\uFFFD\""));
  // One mark for each bad piece: the z after the broken lead byte is kept, and the two bytes of
  // U+009B become a single mark.
  EXPECT_TRUE(Has(page, "value=\"\uFFFDzvaly, \uFFFD4\""));
  // Decodes the whole page, not just the three fields, stepping by the length of each character.
  // The offset in the message is the page's size less what is still to be read.
  for (std::string_view rest = page.Body; !rest.empty();) {
    const Utf8Char c = DecodeUtf8(rest);
    ASSERT_EQ(c.What, Utf8Char::Kind::Character) << "at byte " << page.Body.size() - rest.size();
    ASSERT_TRUE(c.Code >= 0x20 || c.Code == '\n' || c.Code == '\t')
        << "control " << static_cast<std::uint32_t>(c.Code);
    rest.remove_prefix(c.Length);
  }
}

TEST_F(PagesTest, ErrorsStandBesideTheirFieldsAndNothingIsStored) {
  // The first vlak and stanice make ride 1 and the second pair ride 2, which is why the errors
  // below are looked up under stanice-1 and stanice-2.
  const Response page = Post("/", {{"jmeno", ""},
                                   {"email", "jana@"},
                                   {"start", "Praha"},
                                   {"vlak", "Os"},
                                   {"stanice", "Úvaly, Lysá"},
                                   {"vlak", "R"},
                                   {"stanice", "Brno"},
                                   {"akce", "odeslat"}});
  EXPECT_EQ(page.Status, 422);
  // Cuts out one field's error list, so a message beside the wrong field isn't found. If the list
  // is missing, at is npos and substr throws, which fails the test.
  const auto errorsOf = [&](const std::string& id) {
    const std::size_t at = page.Body.find("<ul class=\"chyby\" id=\"" + id + "\"");
    return page.Body.substr(at, page.Body.find("</ul>", at) - at);
  };
  EXPECT_NE(errorsOf("jmeno-chyby").find("Chybí jméno účastníka."), std::string::npos);
  EXPECT_NE(errorsOf("email-chyby").find("E-mail musí mít tvar"), std::string::npos);
  EXPECT_NE(errorsOf("stanice-1-chyby").find("„Lysá“ není jednoznačné"), std::string::npos);
  EXPECT_NE(errorsOf("stanice-2-chyby").find("Neznámá stanice „Brno“."), std::string::npos);
  // The list of a faultless field is in the page but empty; errorsOf would throw if it weren't
  // there.
  EXPECT_EQ(errorsOf("start-chyby").find("<li>"), std::string::npos);
  EXPECT_TRUE(Has(page, "aria-invalid=\"true\""));
  // Some fields were good, yet nothing is kept: a route is stored whole or not at all.
  EXPECT_TRUE(store_->AllVersions().empty());
}

TEST_F(PagesTest, ASentRouteGetsItsReceiptAndItsPrivateLink) {
  const Response sent = Post("/", {{"jmeno", "Jana <i>N</i>"},
                                   {"email", "jana@example.cz"},
                                   {"start", "Praha"},
                                   {"vlak", "Os"},
                                   {"stanice", "Úvaly, 3"},
                                   {"akce", "odeslat"}});
  ASSERT_EQ(sent.Status, 303) << sent.Body;
  const std::string location = HeaderOf(sent, "Location");
  ASSERT_TRUE(location.starts_with("/trasa/")) << location;
  const auto versions = store_->AllVersions();
  ASSERT_EQ(versions.size(), 1u);
  // The fields become the lines of a route file just as they were typed: the name unescaped, and
  // station 3 still a number.
  EXPECT_EQ(versions[0].Text, "Jméno: Jana <i>N</i>\nStart: Praha\nOs: Úvaly, 3\n");
  EXPECT_EQ(versions[0].Email, "jana@example.cz");

  const Response receipt = Call("GET", location);
  EXPECT_EQ(receipt.Status, 200);
  EXPECT_TRUE(Has(receipt, "<h1>Trasa přijata</h1>"));
  // The receipt shows the resolved stations, so the typed 3 appears here as Český Brod.
  EXPECT_TRUE(Has(receipt, "Praha hl. n. - Úvaly - Český Brod             Os   33 km     198 b."));
  EXPECT_TRUE(Has(receipt, "jediná cesta zpět"));
  // "/trasa/" is seven characters and the token the next 32. Anything after that in the location,
  // such as a query, is cut off.
  const std::string token = location.substr(7, 32);
  EXPECT_TRUE(Has(receipt, "http://rally.example/trasa/" + token));
  EXPECT_TRUE(Has(receipt, "value=\"Jana &lt;i&gt;N&lt;/i&gt;\""));
  EXPECT_FALSE(Has(receipt, "<i>N</i>")) << "the name is escaped in the page and the picture";

  // Changed through its own page: a new version, the old one kept.
  const Response changed = Post("/trasa/" + token, {{"jmeno", "Jana"},
                                                    {"start", "Praha"},
                                                    {"vlak", "Os"},
                                                    {"stanice", "Úvaly"},
                                                    {"vlak", "R"},
                                                    {"stanice", "3, 4, "},
                                                    {"akce", "odeslat"}});
  EXPECT_EQ(changed.Status, 303);
  // A change adds a version and doesn't overwrite, so the count goes from one to two.
  EXPECT_EQ(store_->AllVersions().size(), 2u);
  // The store looks a route up by the hash of its token, and finds the newer of the two versions.
  // The comma left hanging in "3, 4, " is gone from the stored text.
  EXPECT_EQ(store_->FindRoute(TokenHash(token))->Text,
            "Jméno: Jana\nStart: Praha\nOs: Úvaly\nR: 3, 4\n");
  EXPECT_TRUE(Has(Call("GET", "/trasa/" + token), "<legend>Jízda 2</legend>"));
  // A new token that no route was stored under gets 404.
  EXPECT_EQ(Call("GET", "/trasa/" + NewToken()).Status, 404);
}

TEST_F(PagesTest, TheTextAreaIsTheRouteWhenFilled) {
  // The other fields hold an unknown station on purpose. If they were read at all, the post would
  // be refused instead of redirected.
  const Response sent = Post("/", {{"jmeno", "nepoužito"},
                                   {"start", "Brno"},
                                   {"vlak", "Os"},
                                   {"stanice", "nic"},
                                   {"text", "Jméno: Eva\r\nStart: 3\r\nSp: 4\r\n"},
                                   {"akce", "odeslat"}});
  ASSERT_EQ(sent.Status, 303);
  // The text is stored as it was sent, with its CRLF line ends.
  EXPECT_EQ(store_->AllVersions()[0].Text, "Jméno: Eva\r\nStart: 3\r\nSp: 4\r\n");
  const Response refused =
      Post("/", {{"text", "Jméno: Eva\nStart: 3\nSp: 1\n"}, {"akce", "odeslat"}});
  EXPECT_EQ(refused.Status, 422);
  // The place is counted in the posted text: in "Sp: 1" on the third line the station stands in
  // column 5. Stations 3 and 1 both exist but aren't neighbours.
  EXPECT_TRUE(Has(refused, "Řádek 3, sloupec 5: Český Brod a Praha hl. n. nejsou spojeny."));
}

TEST_F(PagesTest, APostWithoutTheFormsTokenChangesNothing) {
  const Response refused = Post("/",
                                {{"jmeno", "Jana"},
                                 {"start", "Praha"},
                                 {"vlak", "Os"},
                                 {"stanice", "Úvaly"},
                                 {"akce", "odeslat"}},
                                false);
  // The cookie was sent and only the field is missing, so the cookie alone isn't enough. A browser
  // adds a cookie by itself, even to a post from another site.
  EXPECT_EQ(refused.Status, 403);
  EXPECT_TRUE(store_->AllVersions().empty());
}

TEST_F(PagesTest, AfterTheDeadlineTheFormIsClosed) {
  // Sent while the form is still open, so there is a route whose page can be looked at after the
  // deadline.
  const std::string own = HeaderOf(Post("/", {{"jmeno", "Jana"},
                                              {"start", "Praha"},
                                              {"vlak", "Os"},
                                              {"stanice", "Úvaly"},
                                              {"akce", "odeslat"}}),
                                   "Location");
  // One past the deadline, the nearest moment at which the form must be closed.
  now_ = kDeadline + 1;
  // The route is still shown on its link, but not to be changed.
  const Response kept = Call("GET", own.substr(0, own.find('?')));
  EXPECT_TRUE(Has(kept, "Uzávěrka byla"));
  EXPECT_TRUE(Has(kept, "<pre class=\"zapis\""));
  EXPECT_FALSE(Has(kept, "<form"));
  EXPECT_EQ(Post(own.substr(0, own.find('?')), {{"jmeno", "Jana"},
                                                {"start", "Praha"},
                                                {"vlak", "Os"},
                                                {"stanice", "Úvaly, 3"},
                                                {"akce", "odeslat"}})
                .Status,
            403);
  const Response page = Call("GET", "/");
  EXPECT_TRUE(Has(page, "Uzávěrka byla"));
  EXPECT_FALSE(Has(page, "<form"));
  const Response late = Post("/", {{"jmeno", "Jana"},
                                   {"start", "Praha"},
                                   {"vlak", "Os"},
                                   {"stanice", "Úvaly"},
                                   {"akce", "odeslat"}});
  EXPECT_EQ(late.Status, 403);
  // A bad form token gets 403 as well, so the text is checked to show that the deadline was the
  // reason.
  EXPECT_TRUE(Has(late, "Uzávěrka byla"));
  // Still the one version from before the deadline: neither the late change nor the late new route
  // was stored.
  EXPECT_EQ(store_->AllVersions().size(), 1u);
}

TEST_F(PagesTest, TheLiveCheckGivesEachFieldItsErrorsAndEachRideItsPoints) {
  // Three rides: a good one with an abbreviated station, one with no stations yet, and one with an
  // unknown station.
  const Response checked =
      Call("POST", "/api/check",
           "jmeno=&start=Praha&vlak=Os&stanice=%C3%9Avaly%2C+%C4%8C.Brod&vlak=R&stanice=&vlak=Sp"
           "&stanice=Brno");
  ASSERT_EQ(checked.Status, 200);
  const json body = Json(checked);
  EXPECT_EQ(body["fields"]["jmeno"], json::array()) << "an empty name is not yet an error";
  EXPECT_EQ(body["fields"]["jizdy"][2][0], "Neznámá stanice „Brno“.");
  EXPECT_EQ(body["rides"][0]["points"], 198);
  // null, not 0 points, marks a ride that can't be scored, whether it is empty or faulty. The
  // total counts the first ride alone, 198.
  EXPECT_EQ(body["rides"][1], nullptr);
  EXPECT_EQ(body["rides"][2], nullptr);
  EXPECT_EQ(body["score"]["points"], 198);
  EXPECT_TRUE(body["picture"].get<std::string>().starts_with("<svg"));
  // Asked again with the key of the picture it has, the page gets none.
  const std::string again =
      "jmeno=&start=Praha&vlak=Os&stanice=%C3%9Avaly%2C+%C4%8C.Brod%2C+Br&obrazek=" +
      body["picture_key"].get<std::string>();
  EXPECT_EQ(Json(Call("POST", "/api/check", again))["picture"], nullptr);
  // The old key with another route: now the picture has changed and must be sent.
  EXPECT_TRUE(Json(Call(
      "POST", "/api/check",
      "start=Praha&vlak=Os&stanice=2&obrazek=" + body["picture_key"].get<std::string>()))["picture"]
                  .is_string());
  // Each step: linked, faulty, or after a fault and so not known.
  const json all = json::parse(Call("POST", "/api/check",
                                    "start=Praha&vlak=Os&stanice=%C3%9Avaly%2C+Brno%2C+3%2C+4"
                                    "&vlak=R&stanice=&vlak=R&stanice=1")
                                   .Body)["steps"];
  // The pasted text is split back into the form's fields. The Sp line goes on in an indented
  // second line, and its two stations come out as one list, "4, 3".
  const json pasted =
      Json(Call("POST", "/api/check",
                "text=Jm%C3%A9no%3A+Eva%0AStart%3A+3%0ASp%3A+4%2C%0A++3%0A"))["text_fields"];
  EXPECT_EQ(pasted, json::parse(R"({"jmeno": "Eva", "start": "3",
                                    "jizdy": [{"vlak": "Sp", "stanice": "4, 3"}]})"));
  // After the unknown Brno, station 3 can't be checked for want of a known neighbour before it,
  // but 4 can, as 3 is known again. The empty ride keeps its place as an empty list, so the index
  // still matches the ride.
  EXPECT_EQ(all, json::parse(R"([[{"text": "Úvaly", "state": "spojeno"},
                                   {"text": "Brno", "state": "chyba"},
                                   {"text": "3", "state": "neověřeno"},
                                   {"text": "4", "state": "spojeno"}],
                                  [],
                                  [{"text": "1", "state": "chyba"}]])"));
}

TEST_F(PagesTest, ErrorsArePagesInCzechAndJsonForTheApi) {
  // An empty Allow means that the header must be absent. The last row's path names no stored route
  // and still gets 405, so the method is judged before the route is looked up.
  const struct {
    std::string Method;
    std::string Path;
    int Status;
    std::string Allow;
  } cases[] = {
      {"GET", "/neni", 404, ""},
      {"DELETE", "/", 405, "GET, HEAD, POST"},
      {"GET", "/api/neni", 404, ""},
      {"DELETE", "/api/score", 405, "POST"},
      {"TRACE", "/api/routes/abc", 405, "GET, HEAD, PUT"},
  };
  for (const auto& [method, path, status, allow] : cases) {
    const Response answer = Call(method, path);
    EXPECT_EQ(answer.Status, status) << method << ' ' << path;
    // Stays empty when there is no Allow header, which is what the 404 rows expect.
    std::string allowed;
    for (const auto& [name, value] : answer.Headers)
      if (name == "Allow") allowed = value;
    EXPECT_EQ(allowed, allow) << method << ' ' << path;
    if (path.starts_with("/api/")) {
      // An API error is JSON with a readable text under "error", even for a path that doesn't
      // exist.
      EXPECT_FALSE(Json(answer)["error"].get<std::string>().empty()) << path;
    } else {
      EXPECT_EQ(answer.ContentType, "text/html; charset=utf-8") << path;
      EXPECT_NE(answer.Body.find("<html lang=\"cs\">"), std::string::npos) << path;
      // The error page carries the rally's title too, and has to escape it like the form does.
      EXPECT_NE(answer.Body.find("Rally &lt;b&gt;&amp;&lt;/b&gt;"), std::string::npos) << path;
    }
  }
}

}  // namespace
}  // namespace rally::web
