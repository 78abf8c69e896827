// The API's answers, request in and response out.
#include <gtest/gtest.h>

#include "service_fixture.h"

namespace rally::web {
namespace {

using nlohmann::json;

class ApiTest : public testing::ServiceTest {};

// The fourth line carries an error: "Lysá" fits both station 4 and station 5.
constexpr const char* kJana = "Jméno: Jana\nStart: Praha\nOs: Úvaly, Č.Brod\nSp: Lysá\n";

TEST_F(ApiTest, ScoresARouteWithoutStoringIt) {
  const Response response =
      Call("POST", "/api/score", "Jméno: Jana\nStart: Praha\nOs: Úvaly, Č.Brod\nR: 4\n");
  ASSERT_EQ(response.Status, 200);
  const json body = Json(response);
  EXPECT_EQ(body["errors"], json::array());
  EXPECT_EQ(body["name"], "Jana");
  EXPECT_EQ(body["start"], json({{"number", 1}, {"name", "Praha hl. n."}}));
  ASSERT_EQ(body["rides"].size(), 2u);
  // A ride lists the stations it reaches, not the one it starts from: the route starts at 1 and
  // the first ride shows 2 and 3. The 198 points are 6 for each of the 33 km.
  EXPECT_EQ(body["rides"][0], json({{"class", "Os"},
                                    {"stations", {2, 3}},
                                    {"km", 33},
                                    {"counted_km", 33},
                                    {"points", 198}}));
  EXPECT_EQ(body["rides"][1]["class"], "R");
  EXPECT_EQ(body["rides"][1]["stations"], json({4}));
  // The first ride's 33 km leave 12 for the second, from station 3 to 4.
  EXPECT_EQ(body["km"], 45);
  EXPECT_EQ(body["points"],
            body["rides"][0]["points"].get<int>() + body["rides"][1]["points"].get<int>());
  // Scoring must leave no trace in the store.
  EXPECT_TRUE(store_->AllVersions().empty());
}

// The ride finished before the error keeps its 198 points, while the faulty one is left out.
// Column 5 is where "Lysá" begins, after the four characters of "Sp: ", so columns count from 1.
TEST_F(ApiTest, ARouteWithErrorsIsScoredUpToTheFirst) {
  const json body = Json(Call("POST", "/api/score", kJana));
  ASSERT_EQ(body["errors"].size(), 1u);
  EXPECT_EQ(body["errors"][0],
            json({{"line", 4},
                  {"column", 5},
                  {"message",
                   "„Lysá“ není jednoznačné: odpovídají mu stanice 4 a 5; napište "
                   "číslo stanice."}}));
  ASSERT_EQ(body["rides"].size(), 1u);
  EXPECT_EQ(body["points"], 198);
}

// Follows one token through storing, a refused change, an accepted change and near misses,
// checking after each that the store holds only what was accepted.
TEST_F(ApiTest, ARouteIsStoredShownAndChangedThroughItsToken) {
  const Response added = Call("POST", "/api/routes", "Jméno: Jana\nStart: 1\nOs: 2\n");
  ASSERT_EQ(added.Status, 201);
  const json body = Json(added);
  const std::string token = body["token"];
  EXPECT_EQ(token.size(), 32u);
  EXPECT_EQ(body["link"], "http://rally.example/trasa/" + token);
  EXPECT_EQ(body["points"], 120);

  json shown = Json(Call("GET", "/api/routes/" + token));
  EXPECT_EQ(shown["text"], "Jméno: Jana\nStart: 1\nOs: 2\n");
  EXPECT_EQ(shown["points"], 120);

  // A change with errors leaves the stored route as it was.
  const Response refused = Call("PUT", "/api/routes/" + token, "Jméno: Jana\nStart: 1\nOs: 4\n");
  EXPECT_EQ(refused.Status, 422);
  EXPECT_EQ(Json(refused)["errors"][0]["message"], "Praha hl. n. a Lysá nejsou spojeny.");
  EXPECT_EQ(Json(Call("GET", "/api/routes/" + token))["text"], "Jméno: Jana\nStart: 1\nOs: 2\n");

  const Response changed = Call("PUT", "/api/routes/" + token, "Jméno: Jana\nStart: 1\nOs: 2, 3\n");
  EXPECT_EQ(changed.Status, 200);
  EXPECT_FALSE(Json(changed).contains("token")) << "the token is shown once, when made";
  shown = Json(Call("GET", "/api/routes/" + token));
  EXPECT_EQ(shown["text"], "Jméno: Jana\nStart: 1\nOs: 2, 3\n");
  // The refused change used up no number: the first text is version 1 and the accepted change is
  // 2.
  EXPECT_EQ(shown["version"], 2);
  EXPECT_EQ(store_->AllVersions().size(), 2u);

  // Covers a fresh token that nobody holds, one character too few, one too many, an encoded "..",
  // and the right length with the last character replaced by G. All get the same 404, for reading
  // and for changing.
  for (const std::string& unknown : {NewToken(), token.substr(1), token + "0",
                                     std::string("%2e%2e"), token.substr(0, 31) + "G"}) {
    EXPECT_EQ(Call("GET", "/api/routes/" + unknown).Status, 404) << unknown;
    EXPECT_EQ(Call("PUT", "/api/routes/" + unknown, "Jméno: X\nStart: 1\nOs: 2\n").Status, 404)
        << unknown;
  }
  // A PUT to an unknown token must not create a route.
  EXPECT_EQ(store_->AllVersions().size(), 2u);
}

// Positions count characters, not bytes: "Jméno: " is 7 characters though é takes two bytes, so
// the name starts at column 8. The control character stands later in its line, yet the error
// points to the start of the name. The stray byte comes after the six characters of "Os: 2 " and
// so is at column 7. A missing name is reported at 1, 1.
TEST_F(ApiTest, RefusesARouteThatCannotBeKept) {
  struct Case {
    std::string Text;
    std::size_t Line, Column;
    std::string Message;
  } cases[] = {
      {"Jméno: " + std::string(101, 'a') + "\nStart: 1\nOs: 2\n", 1, 8,
       "Jméno účastníka je delší než 100 znaků."},
      {"Jméno: Ja\x01na\nStart: 1\nOs: 2\n", 1, 8, "Jméno nesmí obsahovat řídicí znaky."},
      {"Jméno: Jana\nStart: 1\nOs: 2 \xff\n", 3, 7, "Trasa není platný text v UTF-8."},
      {"Start: 1\nOs: 2\n", 1, 1, "Chybí jméno účastníka (řádek Jméno:)."},
      {"Jméno: A\nStart: 1\nOs: 2\nBonifikace: 5\n", 4, 13,
       "Bonifikaci určuje kancelář; řádek Bonifikace: vynechte."},
  };
  for (const Case& c : cases) {
    const Response response = Call("POST", "/api/routes", c.Text);
    EXPECT_EQ(response.Status, 422) << c.Text;
    const json errors = Json(response)["errors"];
    // Searches the whole list, because a text may yield more errors than the one expected here.
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        json({{"line", c.Line}, {"column", c.Column}, {"message", c.Message}})),
              errors.end())
        << c.Text << errors.dump();
  }
  EXPECT_TRUE(store_->AllVersions().empty());
}

TEST_F(ApiTest, NothingChangesAfterTheDeadline) {
  const std::string token =
      Json(Call("POST", "/api/routes", "Jméno: A\nStart: 1\nOs: 2\n"))["token"];
  // The deadline's own second already counts as late. Storing and changing then give 403, while
  // reading a stored route and scoring still work.
  now_ = kDeadline;
  const Response late = Call("POST", "/api/routes", "Jméno: B\nStart: 1\nOs: 2\n");
  EXPECT_EQ(late.Status, 403);
  EXPECT_NE(Json(late)["error"].get<std::string>().find("Uzávěrka byla"), std::string::npos);
  EXPECT_EQ(Call("PUT", "/api/routes/" + token, "Jméno: A\nStart: 1\nOs: 2, 3\n").Status, 403);
  EXPECT_EQ(Call("GET", "/api/routes/" + token).Status, 200);
  EXPECT_EQ(Call("POST", "/api/score", "Jméno: A\nStart: 1\nOs: 2\n").Status, 200);
  EXPECT_EQ(store_->AllVersions().size(), 1u);
}

TEST_F(ApiTest, EachAddressHasItsHourlyLimits) {
  ServiceOptions options;
  options.SubmissionsPerHour = 2;
  options.ChecksPerHour = 3;
  // The service is opened again so that the small limits take effect.
  Open(options);
  const std::string route = "Jméno: A\nStart: 1\nOs: 2\n";
  EXPECT_EQ(Call("POST", "/api/routes", route).Status, 201);
  const std::string token = Json(Call("POST", "/api/routes", route))["token"];
  // New routes and changes share one count: the two submissions above used up the limit of 2, so
  // this change is refused.
  const Response refused = Call("PUT", "/api/routes/" + token, route);
  EXPECT_EQ(refused.Status, 429);
  EXPECT_EQ(
      Json(refused)["error"],
      "Z této adresy přišlo za poslední hodinu víc než 2 odeslaných tras; zkuste to později.");
  // Another address has its own count, so the same change passes. It sends the same text and is
  // still stored as a new version.
  address_ = "192.0.2.2";
  EXPECT_EQ(Call("PUT", "/api/routes/" + token, route).Status, 200);

  for (int k = 0; k < 3; ++k) EXPECT_EQ(Call("POST", "/api/score", route).Status, 200);
  EXPECT_EQ(Call("POST", "/api/score", route).Status, 429);
  // Station suggestions draw on the same hourly allowance as scoring, which the three checks have
  // used up.
  EXPECT_EQ(Call("GET", "/api/stations?q=a").Status, 429);
  // Two submissions and the one accepted change make 3; the refused change added nothing.
  EXPECT_EQ(store_->AllVersions().size(), 3u);
}

// Either header alone is enough to refuse the request; an origin equal to the rally's own address
// passes.
TEST_F(ApiTest, AnotherSitesPageChangesNothing) {
  const std::string route = "Jméno: A\nStart: 1\nOs: 2\n";
  EXPECT_EQ(Call("POST", "/api/routes", route, {{"origin", "https://evil.example"}}).Status, 403);
  EXPECT_EQ(Call("POST", "/api/routes", route, {{"sec-fetch-site", "cross-site"}}).Status, 403);
  EXPECT_EQ(Call("POST", "/api/routes", route, {{"origin", "http://rally.example"}}).Status, 201);
}

TEST_F(ApiTest, SuggestsStationsByNameAbbreviationOrNumber) {
  // Keeps the order of the answer, so the comparisons below check the order of suggestions as well
  // as their content.
  const auto numbers = [&](const std::string& query) {
    std::vector<int> found;
    const json body = Json(Call("GET", "/api/stations?q=" + query));
    for (const json& station : body["stations"]) found.push_back(station["number"]);
    return found;
  };
  EXPECT_EQ(numbers("lys"), (std::vector<int>{4, 5}));
  // Case and accents do not matter: this finds Český Brod.
  EXPECT_EQ(numbers("CESKY"), (std::vector<int>{3}));
  EXPECT_EQ(numbers("brod"), (std::vector<int>{3}));  // a later word
  EXPECT_EQ(numbers("c.b"), (std::vector<int>{3}));   // the abbreviation Č.Brod
  EXPECT_EQ(numbers("l2"), (std::vector<int>{5}));
  EXPECT_EQ(numbers("7"), (std::vector<int>{7}));
  // An empty query suggests nothing, not every station.
  EXPECT_EQ(numbers(""), (std::vector<int>{}));
  EXPECT_EQ(numbers("zzz"), (std::vector<int>{}));
  // Each suggestion says how a route names it alone: the second Lysá by
  // its abbreviation, a station without either by its number.
  const json lysa = Json(Call("GET", "/api/stations?q=lys"))["stations"];
  // "Lysá" alone would be ambiguous between 4 and 5, so the name cannot be offered for either;
  // Úvaly below has no such clash and keeps its name.
  EXPECT_EQ(lysa[0]["text"], "4");
  EXPECT_EQ(lysa[1]["text"], "L2");
  EXPECT_EQ(Json(Call("GET", "/api/stations?q=uva"))["stations"][0]["text"], "Úvaly");
}

}  // namespace
}  // namespace rally::web
