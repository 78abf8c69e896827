// The office's work, request in and response out: the table, a record's
// route, bonus and withdrawal with their history, two sessions at once, the
// standings and their publishing.
#include <gtest/gtest.h>

#include "office_fixture.h"
#include "programs/rallyweb/office/participant_scoring.h"

namespace rally::web {
namespace {

using nlohmann::json;

class OfficeRecordTest : public testing::OfficeTest {
 protected:
  // The value the office's forms send back as "zaklad". It is read afresh at each call, since an
  // accepted change moves it on. The participant must exist, as the result is used unchecked.
  std::string Revision(std::int64_t id) {
    return std::to_string(officeStore_->Participant(id)->Revision);
  }

  // A route kept as it came by post, with an error (the participant's form
  // would have refused it).
  std::int64_t Plant(const std::string& text) {
    // Written straight to the store, past the check of the request. The new token is not kept, so
    // the tests reach this participant only by the returned id.
    return store_->AddRoute(TokenHash(NewToken()), text, "", {"pošta", now_});
  }

  // The query carries its own question mark. The status is checked with EXPECT because ASSERT
  // cannot be used in a function that returns a value.
  json Submissions(const std::string& session, const std::string& query = "") {
    const Response answer = Get(session, "/api/office/submissions" + query);
    EXPECT_EQ(answer.Status, 200);
    return Json(answer)["submissions"];
  }

  // Keeps the order of the rows, so comparing the names also checks the sorting.
  static std::vector<std::string> Names(const json& submissions) {
    std::vector<std::string> names;
    for (const json& row : submissions) names.push_back(row["name"]);
    return names;
  }
};

TEST_F(OfficeRecordTest, TheTableListsEveryParticipantSortedAndFiltered) {
  Submit("Jméno: Čeněk\nStart: 1\nOs: 2\n");
  now_ += 60;
  Submit("Jméno: Cyril\nStart: 1\nOs: 2, 3\n");
  now_ += 60;
  Plant("Jméno: Hana\nStart: 1\nOs: 4\n");
  const std::string session = LogIn();

  const json rows = Submissions(session);
  // In Czech, Č is a letter of its own after C. Ignoring the accent would put Čeněk before Cyril,
  // and sorting by bytes would put him after Hana.
  EXPECT_EQ(Names(rows), (std::vector<std::string>{"Cyril", "Čeněk", "Hana"})) << "Czech order";
  EXPECT_EQ(rows[1]["status"], "scored");
  EXPECT_EQ(rows[1]["total"], 120);
  // The moment of the first Submit, before now_ was moved by the two later minutes.
  EXPECT_EQ(rows[1]["sent"], "2033-05-18T02:33:20Z");
  EXPECT_EQ(rows[2]["status"], "errors");
  EXPECT_EQ(rows[2]["errors"], 1);
  // Cyril rode one station further than Čeněk. Hana's route has errors, and she stays last even in
  // descending order.
  EXPECT_EQ(Names(Submissions(session, "?razeni=celkem&smer=sestupne")),
            (std::vector<std::string>{"Cyril", "Čeněk", "Hana"}));
  // Exactly the reverse of the order in which they were stored, a minute apart.
  EXPECT_EQ(Names(Submissions(session, "?razeni=odeslano&smer=sestupne")),
            (std::vector<std::string>{"Hana", "Cyril", "Čeněk"}));
  EXPECT_EQ(Names(Submissions(session, "?chyby=1")), (std::vector<std::string>{"Hana"}));
  // The token is what a participant's own PUT is addressed with, so the list must not give it out.
  for (const json& row : rows) EXPECT_FALSE(row.contains("token"));

  const Response page = Get(session, "/kancelar?razeni=stav");
  EXPECT_TRUE(Has(page, "s chybami (1)"));
  EXPECT_LT(page.Body.find("Hana"), page.Body.find("Cyril")) << "errors first by state";
  EXPECT_TRUE(Has(page, "href=\"/kancelar/ucastnik/3\""));
}

TEST_F(OfficeRecordTest, TheOfficeCorrectsARouteSetsABonusAndWithdraws) {
  const std::string token = Submit("Jméno: Jana\nStart: 1\nOs: 2\n");
  // Stations 1 and 4 have no direct link on the map, which makes this route readable but not
  // scorable.
  const std::int64_t broken = Plant("Jméno: Hana\nStart: 1\nOs: 4\n");
  const std::string session = LogIn();
  const std::string page = "/kancelar/ucastnik/" + std::to_string(broken);

  const Response shown = Get(session, page);
  EXPECT_EQ(shown.Status, 200);
  EXPECT_TRUE(Has(shown, "Praha hl. n. a Lysá nejsou spojeny."));
  EXPECT_TRUE(Has(shown, "<label for=\"bonifikace\">Bonifikace</label>"));
  EXPECT_TRUE(Has(shown, "<svg")) << "the route on the map";

  // Refused fields are shown beside the field, nothing stored.
  const Response refused = Post(session, page + "/trasa",
                                {{"zaklad", Revision(broken)},
                                 {"jmeno", "Hana"},
                                 {"start", "1"},
                                 {"vlak", "Os"},
                                 {"stanice", "4"}});
  EXPECT_EQ(refused.Status, 422);
  EXPECT_EQ(officeStore_->Participant(broken)->Version, 1);

  // Moves the clock so that the change's time in the history differs from the time the route was
  // stored.
  now_ += 100;
  const Response corrected = Post(session, page + "/trasa",
                                  {{"zaklad", Revision(broken)},
                                   {"jmeno", "Hana"},
                                   {"start", "1"},
                                   {"vlak", "Os"},
                                   {"stanice", "2, 3"}});
  EXPECT_EQ(corrected.Status, 303);
  // The route text is put together from the separate fields: the train "Os" and the stations "2,
  // 3" become the line "Os: 2, 3".
  EXPECT_EQ(officeStore_->Participant(broken)->Text, "Jméno: Hana\nStart: 1\nOs: 2, 3\n");

  const Response bonus =
      Post(session, page + "/bonifikace", {{"zaklad", Revision(broken)}, {"bonifikace", "-15"}});
  EXPECT_EQ(bonus.Status, 303);
  // Empty, not a number, not whole, and one more than the largest 32-bit signed integer,
  // 2147483647. Each try reads the current revision, otherwise it would end in a conflict and not
  // in 422.
  for (const char* bad : {"", "x", "1.5", "2147483648"}) {
    const Response wrong =
        Post(session, page + "/bonifikace", {{"zaklad", Revision(broken)}, {"bonifikace", bad}});
    EXPECT_EQ(wrong.Status, 422) << bad;
    EXPECT_TRUE(Has(wrong, "Bonifikace musí být celé číslo")) << bad;
  }
  EXPECT_EQ(officeStore_->Participant(broken)->Bonus, -15);
  EXPECT_EQ(
      Post(session, "/kancelar/ucastnik/1/vyrazeni", {{"zaklad", Revision(1)}, {"akce", "vyradit"}})
          .Status,
      303);
  EXPECT_TRUE(officeStore_->Participant(1)->Withdrawn);

  json rows = Submissions(session);
  // A withdrawn participant stays in the office's table, only marked.
  EXPECT_EQ(Names(rows), (std::vector<std::string>{"Hana", "Jana"}));
  EXPECT_EQ(rows[1]["withdrawn"], true);
  EXPECT_EQ(rows[0]["status"], "scored");
  EXPECT_EQ(rows[0]["bonus"], -15);
  // The bonus is added to the points of the ride, so -15 lowers the total by 15.
  EXPECT_EQ(rows[0]["total"], rows[0]["points"].get<int>() - 15);

  // The bonus is the office's: the participant's own view and changes keep it.
  EXPECT_EQ(Json(Call("PUT", "/api/routes/" + token, "Jméno: Jana\nStart: 1\nOs: 2, 3\n"))
                .value("bonus", 0),
            0);
  EXPECT_EQ(
      Post(session, "/kancelar/ucastnik/1/vyrazeni", {{"zaklad", Revision(1)}, {"akce", "vratit"}})
          .Status,
      303);
  EXPECT_FALSE(officeStore_->Participant(1)->Withdrawn);

  // Every change with its time and session.
  const std::vector<ChangeRecord> changes = officeStore_->Changes(broken);
  // One entry for the route and one for the bonus, oldest first. The refused saves left no trace.
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].What, "Trasa změněna (verze 2).");
  EXPECT_EQ(changes[0].At, now_);
  EXPECT_EQ(changes[1].What, "Bonifikace 0 → -15.");
  EXPECT_EQ(changes[0].Session, changes[1].Session);
  // Jana's withdrawal and return. Her own PUT between them is not among the office's changes.
  EXPECT_EQ(officeStore_->Changes(1).size(), 2u);
  const std::vector<VersionRecord> versions = officeStore_->Versions(broken);
  ASSERT_EQ(versions.size(), 2u);
  EXPECT_EQ(versions[0].Text, "Jméno: Hana\nStart: 1\nOs: 4\n") << "the old version kept";
  // The sender tells the office's correction from the text that came by post.
  EXPECT_EQ(versions[1].From, OfficeStore::kOfficeSender);
  const Response history = Get(session, page);
  EXPECT_TRUE(Has(history, "Bonifikace 0 → -15."));
  EXPECT_TRUE(Has(history, "Os: 4"));
}

TEST_F(OfficeRecordTest, ASaveBasedOnAnOlderVersionIsRefusedWithTheCurrentShown) {
  Submit("Jméno: Jana\nStart: 1\nOs: 2\n");
  const std::string first = LogIn(), second = LogIn();
  // Kept in a variable on purpose: calling Revision again after the first save would give the
  // newer number and hide the conflict.
  const std::string seen = Revision(1);  // both opened the record

  // A bonus leaves the route text alone but still moves the revision, so it also blocks a route
  // save based on the old one.
  EXPECT_EQ(Post(first, "/kancelar/ucastnik/1/bonifikace", {{"zaklad", seen}, {"bonifikace", "7"}})
                .Status,
            303);
  const std::string text = "Jméno: Jana\nStart: 1\nOs: 2, 3\n";
  // The same address takes the whole route as one text, besides the separate fields used in the
  // test above.
  const Response late =
      Post(second, "/kancelar/ucastnik/1/trasa", {{"zaklad", seen}, {"text", text}});
  EXPECT_EQ(late.Status, 409);
  EXPECT_TRUE(Has(late, "Mezitím tohoto účastníka změnil někdo jiný"));
  EXPECT_TRUE(Has(late, "id=\"bonifikace\" name=\"bonifikace\" inputmode=\"numeric\" value=\"7\""))
      << "the current version shown";
  EXPECT_TRUE(Has(late, "Os: 2, 3")) << "the refused route kept to copy";
  EXPECT_EQ(officeStore_->Participant(1)->Text, "Jméno: Jana\nStart: 1\nOs: 2\n");

  // Two saves with the old base and one with none at all: a missing "zaklad" counts as a conflict,
  // so it cannot overwrite blindly.
  for (const auto& [path, fields] :
       std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>{
           {"bonifikace", {{"zaklad", seen}, {"bonifikace", "9"}}},
           {"vyrazeni", {{"zaklad", seen}, {"akce", "vyradit"}}},
           {"bonifikace", {{"bonifikace", "9"}}}})
    EXPECT_EQ(Post(second, "/kancelar/ucastnik/1/" + path, fields).Status, 409) << path;
  EXPECT_EQ(officeStore_->Participant(1)->Bonus, 7);
  EXPECT_FALSE(officeStore_->Participant(1)->Withdrawn);

  // A participant's own change moves the version on as well.
  const std::string current = Revision(1);
  // The inner POST creates a second participant, and its token is used for the PUT. Participant 1
  // is not touched, so its revision must stay the same.
  Call("PUT", "/api/routes/" + Json(Call("POST", "/api/routes", text))["token"].get<std::string>(),
       text);
  EXPECT_EQ(Revision(1), current) << "another participant's change is not this one's";
  // The same text that was refused above passes once it is based on the current revision.
  EXPECT_EQ(
      Post(second, "/kancelar/ucastnik/1/trasa", {{"zaklad", current}, {"text", text}}).Status,
      303);
}

TEST_F(OfficeRecordTest, TheStandingsArePublishedAndStayUntilPublishedAgain) {
  EXPECT_EQ(Call("GET", "/vysledky").Status, 404);
  EXPECT_TRUE(Has(Call("GET", "/vysledky"), "Výsledky zatím nebyly zveřejněny"));
  EXPECT_EQ(Call("GET", "/api/standings").Status, 404);

  Submit("Jméno: Jana\nStart: 1\nOs: 2\n");
  // Adam sends the same route as Jana but later, to check that a tie is listed by name.
  Submit("Jméno: Adam\nStart: 1\nOs: 2\n");
  Submit("Jméno: Petr\nStart: 1\nOs: 2, 3\n");
  Plant("Jméno: Hana\nStart: 1\nOs: 4\n");
  const std::string session = LogIn();
  // Petr, the third one stored, rode furthest and would lead the standings if withdrawal were
  // ignored.
  Post(session, "/kancelar/ucastnik/3/vyrazeni", {{"zaklad", Revision(3)}, {"akce", "vyradit"}});

  const Response office = Get(session, "/kancelar/vysledky");
  EXPECT_TRUE(Has(office, ">Zveřejnit výsledky</button>"));
  EXPECT_TRUE(Has(office, "Výsledky zatím nebyly zveřejněny."));
  EXPECT_EQ(Post(session, "/kancelar/vysledky", {}).Status, 303);

  const Response api = Call("GET", "/api/standings");
  ASSERT_EQ(api.Status, 200);
  const json standings = Json(api);
  EXPECT_EQ(standings["title"], "Rally <b>&</b>");
  EXPECT_EQ(standings["published"], "2033-05-18T02:33:20Z");
  // Equal totals share rank 1, with Adam listed first by name. Petr is left out altogether.
  EXPECT_EQ(standings["standings"],
            json::parse(R"([{"rank":1,"name":"Adam","km":20,"counted_km":20,"points":120,
                            "bonus":0,"total":120},
                           {"rank":1,"name":"Jana","km":20,"counted_km":20,"points":120,
                            "bonus":0,"total":120}])"));
  EXPECT_EQ(standings["unscored"], json::parse(R"([{"name":"Hana",
                             "reason":"řádek 3, sloupec 5: Praha hl. n. a Lysá nejsou spojeny."}])"));

  const Response page = Call("GET", "/vysledky");
  EXPECT_EQ(page.Status, 200);
  // The title goes out raw in the JSON above but must be escaped here, or its markup would become
  // part of the page.
  EXPECT_TRUE(Has(page, "<h1>Rally &lt;b&gt;&amp;&lt;/b&gt;</h1>"));
  EXPECT_FALSE(Has(page, "Petr")) << "withdrawn";
  // Everything is forbidden by default and styles are allowed by their hash. With no script-src,
  // the default also rules out scripts.
  const std::string policy = HeaderOf(page, "Content-Security-Policy");
  EXPECT_TRUE(policy.starts_with("default-src 'none'; style-src 'sha256-")) << policy;
  EXPECT_EQ(policy.find("script-src"), std::string::npos);

  // Later changes wait for the next publishing.
  Post(session, "/kancelar/ucastnik/1/bonifikace", {{"zaklad", Revision(1)}, {"bonifikace", "5"}});
  // The whole page is compared, so the public sees nothing of the new bonus before the next
  // publishing.
  EXPECT_EQ(Call("GET", "/vysledky").Body, page.Body);
  EXPECT_TRUE(Has(Get(session, "/kancelar/vysledky"), "<td>Jana</td>"));
  now_ += 60;
  Post(session, "/kancelar/vysledky", {});
  const json again = Json(Call("GET", "/api/standings"));
  EXPECT_EQ(again["standings"][0]["name"], "Jana");
  // 120 points and the bonus 5. The tie is broken, so Adam with 120 falls to rank 2.
  EXPECT_EQ(again["standings"][0]["total"], 125);
  EXPECT_EQ(again["standings"][1]["rank"], 2);
}

TEST(RouteFileTest, ARecordsRouteFileCarriesTheBonus) {
  ParticipantRecord record;
  // The text ends without a newline, which matters for the second case.
  record.Text = "Jméno: Jana\nStart: 1\nOs: 2";
  // Without a bonus the text comes back unchanged; not even the missing newline is added.
  EXPECT_EQ(RouteFileText(record), record.Text);
  record.Bonus = -3;
  // The missing newline is supplied first, otherwise the bonus would run on from the last station
  // as "2Bonifikace".
  EXPECT_EQ(RouteFileText(record), "Jméno: Jana\nStart: 1\nOs: 2\nBonifikace: -3\n");
}

}  // namespace
}  // namespace rally::web
