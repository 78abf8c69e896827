// The office's files and map, request in and response out: who may reach
// them, the zip that vysledky scores to the office's own standings, the
// import with vysledky's errors, and the map replaced with every route
// scored again.
#include <gtest/gtest.h>

#include "office_ops_fixture.h"
#include "programs/rallyweb/office_ops/route_archive.h"
#include "programs/rallyweb/pages/html_text.h"
#include "programs/rallyweb/store/rally_store.h"

namespace rally::web {
namespace {

using rally::testing::MakeStation;
using rally::testing::MakeTable;
using rally::testing::MapFileBytes;

// Adds to the office a way to put routes straight into the store and a way to run the real
// vysledky program, so that the office's files can be compared with what the program writes.
class OfficeFilesTest : public testing::OfficeOpsTest {
 protected:
  // Goes around the API, so a route with errors can be stored too. The new token makes each route
  // a participant of its own; the token is not kept, and the participant's id is returned.
  std::int64_t Plant(const std::string& text) {
    return store_->AddRoute(TokenHash(NewToken()), text, "", {"pošta", now_});
  }
  // Changes are made against a base revision, so this is read right before each one. The id must
  // exist.
  std::int64_t Revision(std::int64_t id) { return officeStore_->Participant(id)->Revision; }
  // A session started directly in the store, for calls that want a session's id and not its
  // cookie.
  std::int64_t SessionId() { return officeStore_->StartSession(TokenHash(NewToken()), "x", now_); }

  // Runs vysledky on the files in a folder of their own, the map beside them.
  rally::testing::CommandResult Vysledky(const rally::testing::TempDir& folder,
                                         const std::vector<NamedFile>& files) {
    folder.Write("mapa.map", MapFileBytes(routes::testing::RouteTestMap()));
    // A name with a slash, such as "vyrazeni/eva.trasa", is left out: withdrawn participants lie
    // in a subfolder of the zip and must not be scored.
    for (const NamedFile& file : files)
      if (file.Name.find('/') == std::string::npos) folder.Write(file.Name, file.Bytes);
    // Map and routes are both found in the folder the program runs in, and its output goes there
    // too.
    return rally::testing::RunProgram(VYSLEDKY_PATH, folder.Path(), "", {},
                                      {"mapa.map", ".", "-o", "."});
  }
};

TEST_F(OfficeFilesTest, NothingWithoutASessionAndNoChangeWithoutItsToken) {
  for (const std::string path :
       {"/kancelar/soubory", "/kancelar/soubory/trasy.zip", "/kancelar/soubory/vysledky.csv",
        "/kancelar/soubory/jizdy/1", "/kancelar/mapa"}) {
    const Response answer = Call("GET", path);
    EXPECT_EQ(answer.Status, 303) << path;
    EXPECT_EQ(HeaderOf(answer, "Location"), "/kancelar/prihlaseni") << path;
  }
  const std::string session = LogIn();
  const std::string route = "Jméno: Jana\nStart: Praha\nOs: Úvaly\n";
  for (const std::string path : {"/kancelar/soubory/import", "/kancelar/mapa"}) {
    // Both fields are sent each time, so one request fits the import as well as the map, and the
    // missing CSRF token is what gets it refused.
    const Response forged =
        PostFiles(session, path, {{"soubory", "jana.trasa", route}, {"mapa", "m.map", "x"}},
                  /*withCsrf=*/false);
    EXPECT_EQ(forged.Status, 403) << path;
    // With no session the answer is the redirect to the login, not the 403 of a missing token.
    EXPECT_EQ(PostFiles("", path, {{"soubory", "jana.trasa", route}}).Status, 303) << path;
  }
  EXPECT_EQ(Post(session, "/kancelar/mapa/potvrdit", {{"kandidat", "x"}}, false).Status, 403);
  EXPECT_TRUE(officeStore_->Participants().empty());
}

// A map or many routes may be larger than the usual body, but only for a
// live session: the headers decide, before the body is read.
TEST_F(OfficeFilesTest, OnlyASessionMaySendTheOfficesUploadsTheLargerBody) {
  const std::string session = LogIn();
  // Asks the router about a request that has headers and no body, for the decision has to be made
  // from these alone. An empty cookie argument sends no cookie header at all.
  const auto admit = [&](const std::string& method, const std::string& path,
                         const std::string& cookie) {
    Request headers;
    headers.Method = method;
    headers.Path = path;
    if (!cookie.empty())
      headers.Headers.emplace_back("cookie", std::string(kSessionCookie) + "=" + cookie);
    return router_->AdmitBody(headers);
  };
  for (const std::string path : {"/kancelar/mapa", "/kancelar/soubory/import"}) {
    const BodyAdmission office = admit("POST", path, session);
    EXPECT_TRUE(office.Larger) << path;
    EXPECT_FALSE(office.Refusal) << path;
    // No cookie at all, and a well-formed token that belongs to no session.
    for (const std::string& cookie : {std::string(), NewToken()}) {
      const BodyAdmission stranger = admit("POST", path, cookie);
      EXPECT_FALSE(stranger.Larger) << path;
      // Must stop the test on failure, as the next lines dereference the refusal.
      ASSERT_TRUE(stranger.Refusal) << path;
      EXPECT_EQ(stranger.Refusal->Status, 303) << path;
      EXPECT_EQ(HeaderOf(*stranger.Refusal, "Location"), "/kancelar/prihlaseni") << path;
    }
  }
  // Every other request keeps the usual limit, the office's own included.
  for (const auto& [method, path] :
       std::vector<std::pair<std::string, std::string>>{{"GET", "/kancelar/mapa"},
                                                        {"POST", "/kancelar/mapa/potvrdit"},
                                                        {"POST", "/kancelar/vysledky"},
                                                        {"POST", "/api/routes"}}) {
    const BodyAdmission usual = admit(method, path, session);
    // Neither a larger limit nor a refusal: the request goes on under the usual limit, and its
    // handler decides.
    EXPECT_FALSE(usual.Larger) << method << ' ' << path;
    EXPECT_FALSE(usual.Refusal) << method << ' ' << path;
  }
}

TEST_F(OfficeFilesTest, VysledkyScoresTheZipToTheOfficesStandings) {
  const std::string session = LogIn();
  // The routes are numbered from 1 in this order, so Chybná, whose route has an error, is number 4
  // further down. Two participants share one name on purpose, to make their file names clash.
  const std::int64_t jana = Plant("Jméno: Jana Nováková\nStart: Praha\nOs: Úvaly, Český Brod\n");
  Plant("Jméno: Petr\nStart: Lysá\nOs: Český Brod, Úvaly\n");
  Plant("Jméno: Jana Nováková\nStart: Úvaly\nOs: Praha\n");
  Plant("Jméno: Chybná\nStart: Praha\nOs: Lysá\n");
  const std::int64_t eva = Plant("Jméno: Eva\nStart: Praha\nOs: Úvaly\n");
  ASSERT_EQ(officeStore_->SetBonus(jana, Revision(jana), 15, SessionId(), now_), SaveResult::Saved);
  ASSERT_EQ(officeStore_->SetWithdrawn(eva, Revision(eva), true, SessionId(), now_),
            SaveResult::Saved);

  const Response zip = Get(session, "/kancelar/soubory/trasy.zip");
  ASSERT_EQ(zip.Status, 200);
  EXPECT_EQ(zip.ContentType, "application/zip");
  EXPECT_EQ(HeaderOf(zip, "Content-Disposition"), "attachment; filename=\"trasy.zip\"");
  const std::vector<NamedFile> files = ReadZipArchive(zip.Body);
  std::vector<std::string> names;
  for (const NamedFile& file : files) names.push_back(file.Name);
  // The names lose their accents, and the second Jana Nováková gets "-2". In this order "-2.trasa"
  // stands before ".trasa", because '-' sorts before '.', so files[2] is the first Jana.
  EXPECT_EQ(names,
            (std::vector<std::string>{"chybna.trasa", "jana-novakova-2.trasa",
                                      "jana-novakova.trasa", "petr.trasa", "vyrazeni/eva.trasa"}));
  // The bonus is kept apart from the text in the store and has to be written into the file as its
  // own line, or vysledky would score the route without it.
  EXPECT_EQ(files[2].Bytes,
            "Jméno: Jana Nováková\nStart: Praha\nOs: Úvaly, Český Brod\nBonifikace: 15\n");

  rally::testing::TempDir folder;
  const auto vysledky = Vysledky(folder, files);
  EXPECT_EQ(vysledky.ExitStatus, 1) << vysledky.Err;  // Chybná's route has an error
  const Response csv = Get(session, "/kancelar/soubory/vysledky.csv");
  ASSERT_EQ(csv.Status, 200);
  EXPECT_EQ(csv.ContentType, "text/csv; charset=utf-8");
  // Compared byte for byte with the file the program has just written. Chybná is listed in spite
  // of the error, while the withdrawn Eva is not.
  EXPECT_EQ(csv.Body, folder.Read("vysledky.csv"));
  EXPECT_NE(csv.Body.find("Chybná"), std::string::npos);
  EXPECT_EQ(csv.Body.find("Eva"), std::string::npos);

  const std::string reportLink = "/kancelar/soubory/jizdy/" + std::to_string(jana);
  EXPECT_TRUE(Has(Get(session, "/kancelar/ucastnik/" + std::to_string(jana)), reportLink));
  const Response report = Get(session, reportLink);
  ASSERT_EQ(report.Status, 200);
  EXPECT_EQ(HeaderOf(report, "Content-Disposition"),
            "attachment; filename=\"jana-novakova.jizdy.txt\"");
  EXPECT_EQ(report.Body, folder.Read("jana-novakova.jizdy.txt"));
  // A participant who exists but whose route can't be scored gives 409; an unknown number, or
  // something that is no number, gives 404.
  EXPECT_EQ(Get(session, "/kancelar/soubory/jizdy/4").Status, 409);  // the route has an error
  EXPECT_EQ(Get(session, "/kancelar/soubory/jizdy/99").Status, 404);
  EXPECT_EQ(Get(session, "/kancelar/soubory/jizdy/x").Status, 404);
}

TEST_F(OfficeFilesTest, AnImportGivesVysledkysErrorsAndKeepsEveryRoute) {
  const std::string session = LogIn();
  // One good route with a bonus line, one with errors, and one without a name.
  const std::vector<NamedFile> routes = {
      {"jana.trasa", "Jméno: Jana\nStart: Praha\nBonifikace: 7\nOs: Úvaly, Český Brod\n"},
      {"petr.trasa", "Jméno: Petr\nStart: Praha\nOs: Úvaly, Lysá\nSp: Brno\n"},
      {"bez-jmena.trasa", "Start: Praha\nOs: Úvaly\n"},
  };
  // One route comes as a file, two inside a zip, and the picture is neither; it must be reported
  // by name without stopping the rest.
  const Response answer = PostFiles(session, "/kancelar/soubory/import",
                                    {{"soubory", "jana.trasa", routes[0].Bytes},
                                     {"soubory", "posta.zip", ZipArchive({routes[1], routes[2]})},
                                     {"soubory", "foto.jpg", "\xff\xd8\xff\xe0 JFIF"}});
  ASSERT_EQ(answer.Status, 200) << answer.Body;

  const std::vector<ParticipantRecord> records = officeStore_->Participants();
  ASSERT_EQ(records.size(), 3u);
  // The bonus line is taken out of the text and becomes the record's bonus of 7. Left in place, it
  // would be there twice once the route is exported again.
  EXPECT_EQ(records[0].Text, "Jméno: Jana\nStart: Praha\nOs: Úvaly, Český Brod\n");
  EXPECT_EQ(records[0].Bonus, 7);
  ASSERT_EQ(officeStore_->Changes(records[0].Id).size(), 1u);
  EXPECT_EQ(officeStore_->Changes(records[0].Id)[0].What,
            "Trasa nahrána ze souboru jana.trasa, bonifikace 7.");
  EXPECT_EQ(officeStore_->Versions(records[1].Id)[0].From, OfficeStore::kOfficeSender);
  // A route with errors is kept exactly as it came, so the office can correct it later.
  EXPECT_EQ(records[1].Text, routes[1].Bytes);
  EXPECT_EQ(store_->AllVersions()[0].Text, records[0].Text);
  EXPECT_TRUE(Has(answer, "foto.jpg: "));

  // The program gets the same three routes as plain files, and each error it prints must be found
  // on the import's page.
  rally::testing::TempDir folder;
  const auto vysledky = Vysledky(folder, routes);
  std::size_t errors = 0;
  for (std::size_t start = 0; start < vysledky.Err.size();) {
    const std::size_t end = vysledky.Err.find('\n', start);
    const std::string line = vysledky.Err.substr(start, end - start);
    start = end + 1;
    // "vysledky: ./petr.trasa, řádek 3, ...": the same line on the page.
    if (!line.starts_with("vysledky: ./")) continue;
    ++errors;
    // "vysledky: ./" is 12 characters, so what remains starts with the file's name. It is escaped
    // as the page escapes it, or a quote or bracket in the message would not match.
    EXPECT_TRUE(Has(answer, Html(line.substr(12)))) << line;
  }
  // Without the count, the loop would also pass if the program had printed no errors at all.
  EXPECT_EQ(errors, 3u) << vysledky.Err;
}

// The route tests' map with one link changed: its km, or gone.
StationTable MapWith(std::uint8_t pragueUvalyKm, bool uvalyBrodLinked) {
  // The names are given in UTF-8 and converted to the Kamenický encoding, in which the station
  // records hold their text.
  auto station = [](std::string_view name, std::string_view abbreviation,
                    std::initializer_list<rally::testing::TestLink> links) {
    StationRecord record = MakeStation(Utf8ToKamenicky(name), links);
    record.SetAbbreviation(Utf8ToKamenicky(abbreviation));
    return record;
  };
  using Links = std::initializer_list<rally::testing::TestLink>;
  // The second number of a link is the place of the station it leads to, counted from 1, and the
  // third its km. A link is entered at both ends, so a new length, or the removal, has to be made
  // in both stations.
  return MakeTable({
      station("Praha hl. n.", "Praha", {{3, 2, pragueUvalyKm}}),
      uvalyBrodLinked ? station("Úvaly", "Úvaly", Links{{3, 3, 13}, {7, 1, pragueUvalyKm}})
                      : station("Úvaly", "Úvaly", Links{{7, 1, pragueUvalyKm}}),
      uvalyBrodLinked ? station("Český Brod", "Č.Brod", Links{{3, 4, 12}, {7, 2, 13}})
                      : station("Český Brod", "Č.Brod", Links{{3, 4, 12}}),
      station("Lysá", "Lysá", {{7, 3, 12}}),
      station("Lysá", "L2", {}),
      station("Chlumec", "Chl", {{1, 1, 30}}),
      station("Kolín", "", {{2, 2, 0}}),
  });
}

class OfficeMapTest : public OfficeFilesTest {
 protected:
  // The preview's confirming form: its pending map's key and base.
  static std::string Hidden(const Response& page, const std::string& name) {
    // Takes what stands between the marker and the next quote: name="zaklad" value="7" gives 7. A
    // page without the field gives an empty string.
    const std::string marker = "name=\"" + name + "\" value=\"";
    const std::size_t at = page.Body.find(marker);
    if (at == std::string::npos) return {};
    const std::size_t start = at + marker.size();
    return page.Body.substr(start, page.Body.find('"', start) - start);
  }

  // Sends back both values the preview handed out: the key of the pending map, and the base it was
  // checked against.
  Response Confirm(const std::string& session, const Response& preview) {
    return Post(session, "/kancelar/mapa/potvrdit",
                {{"kandidat", Hidden(preview, "kandidat")}, {"zaklad", Hidden(preview, "zaklad")}});
  }

  // Scored through the API, so the result depends on the map the service holds at that moment.
  std::int64_t Total(const std::string& route) {
    return Json(Call("POST", "/api/score", route))["points"];
  }
};

TEST_F(OfficeMapTest, AMapFixChangesTotalsAndTheOldMapIsKept) {
  const std::string session = LogIn();
  const std::string jana = "Jméno: Jana\nStart: Praha\nOs: Úvaly, Český Brod\n";
  const std::int64_t id = Plant(jana);
  Plant("Jméno: Petr\nStart: Lysá\nOs: Český Brod\n");  // its legs stay as they were
  const std::int64_t before = Total(jana);
  const std::string oldMap = store_->Settings().MapBytes;

  // The link from Praha to Úvaly grows from 20 to 25 km, and Jana's route runs over it while
  // Petr's does not.
  const Response preview = PostFiles(session, "/kancelar/mapa",
                                     {{"mapa", "oprava.map", MapFileBytes(MapWith(25, true))}});
  ASSERT_EQ(preview.Status, 200) << preview.Body;
  EXPECT_TRUE(Has(preview, "Jiný součet bodů"));
  EXPECT_TRUE(Has(preview, "/kancelar/ucastnik/" + std::to_string(id)));
  // The preview has scored the routes on the new map by now, yet neither the stored map nor the
  // one the service scores with may have moved.
  EXPECT_EQ(store_->Settings().MapBytes, oldMap) << "nothing changes before the confirmation";
  EXPECT_EQ(Total(jana), before);

  const Response replaced = Confirm(session, preview);
  ASSERT_EQ(replaced.Status, 200) << replaced.Body;
  EXPECT_TRUE(Has(replaced, "Mapa vyměněna"));
  const std::int64_t after = Total(jana);
  EXPECT_GT(after, before);
  // The two totals must stand in neighbouring cells of one row, the old one first.
  EXPECT_TRUE(Has(replaced, "<td class=\"cislo\">" + std::to_string(before) +
                                "</td><td class=\"cislo\">" + std::to_string(after) + "</td>"));
  EXPECT_EQ(store_->Settings().MapBytes, MapFileBytes(MapWith(25, true)));
  EXPECT_EQ(store_->Settings().MapName, "oprava.map");
  // The running service must have taken over the new map as well, not just the database.
  EXPECT_EQ(service_->Map().Name(), "oprava.map");
  // The participant's history says why the total moved.
  const std::vector<ChangeRecord> changes = officeStore_->Changes(id);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].What, "Mapa vyměněna za oprava.map: celkem " + std::to_string(before) +
                                 " → " + std::to_string(after) + ".");
  // A restarted server holds the new map too, and the old one is kept.
  Open({});
  // The service was opened again from the same database, so this total comes from the map as
  // stored and not from one left in memory.
  EXPECT_EQ(Total(jana), after);
  Database db(path_, Database::Mode::OpenExisting);
  // The replaced map is kept in the settings under a key that begins with "map_before:".
  Statement kept = db.Prepare("SELECT value FROM settings WHERE key LIKE 'map_before:%'");
  ASSERT_TRUE(kept.Step());
  EXPECT_EQ(kept.Text(0), oldMap);
}

TEST_F(OfficeMapTest, AMapFixThatBreaksARouteListsItWithTheReason) {
  const std::string session = LogIn();
  const std::int64_t jana = Plant("Jméno: Jana\nStart: Praha\nOs: Úvaly, Český Brod\n");
  // The lengths stay as they were, but the link between Úvaly and Český Brod is gone, so Jana's
  // second leg has nothing to run on.
  const Response preview = PostFiles(session, "/kancelar/mapa",
                                     {{"mapa", "bez-spoje.map", MapFileBytes(MapWith(20, false))}});
  ASSERT_EQ(preview.Status, 200) << preview.Body;
  // A route that no longer fits does not stop the exchange; it is listed on the page instead.
  const Response replaced = Confirm(session, preview);
  ASSERT_EQ(replaced.Status, 200);
  EXPECT_TRUE(Has(replaced, "Trasy, které na mapu už nesedí"));
  EXPECT_TRUE(Has(replaced, "/kancelar/ucastnik/" + std::to_string(jana)));
  // The third line of Jana's route is the one starting "Os:", which names the stations.
  EXPECT_TRUE(Has(replaced, "řádek 3, sloupec ")) << replaced.Body;
  // The reason is also written into the participant's own history, where it can be found after the
  // page is closed.
  const Response record = Get(session, "/kancelar/ucastnik/" + std::to_string(jana));
  EXPECT_TRUE(Has(record, "Mapa vyměněna za bez-spoje.map: trasa na mapu už nesedí (řádek 3"))
      << record.Body;
  // A key confirms once.
  EXPECT_EQ(Confirm(session, preview).Status, 409);
}

TEST_F(OfficeMapTest, WhatIsNoMapOrWasOvertakenChangesNothing) {
  const std::string session = LogIn();
  const std::string oldMap = store_->Settings().MapBytes;
  // A route sent in place of a map gets 422 at the preview, and so does an empty file, so there is
  // nothing to confirm.
  const Response text =
      PostFiles(session, "/kancelar/mapa", {{"mapa", "jana.trasa", "Jméno: Jana\nStart: Praha\n"}});
  EXPECT_EQ(text.Status, 422);
  EXPECT_TRUE(Has(text, "to není mapa")) << text.Body;
  EXPECT_EQ(PostFiles(session, "/kancelar/mapa", {{"mapa", "prazdna.map", ""}}).Status, 422);

  // Two office members check two maps; the second confirmation comes too late.
  const Response first = PostFiles(session, "/kancelar/mapa",
                                   {{"mapa", "prvni.map", MapFileBytes(MapWith(25, true))}});
  // Both previews are made before either is confirmed, so they share the same base. The first
  // confirmation replaces that base, and the second then no longer matches it.
  const Response second = PostFiles(session, "/kancelar/mapa",
                                    {{"mapa", "druha.map", MapFileBytes(MapWith(30, true))}});
  ASSERT_EQ(Confirm(session, first).Status, 200);
  const Response late = Confirm(session, second);
  EXPECT_EQ(late.Status, 409);
  EXPECT_TRUE(Has(late, "mezitím vyměnil")) << late.Body;
  // The late confirmation must leave the first one's map in place.
  EXPECT_EQ(store_->Settings().MapName, "prvni.map");
  EXPECT_NE(store_->Settings().MapBytes, oldMap);
}

}  // namespace
}  // namespace rally::web
