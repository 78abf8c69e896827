// The real server on 127.0.0.1 scores a table of routes exactly as
// vysledky does: the same ride reports, totals, errors and places.
#include <signal.h>

#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/kamenicky.h"
#include "common/tests/test_support.h"
#include "http_client.h"
#include "served_rally.h"

namespace rally::web {
namespace {

using nlohmann::json;
using testing::Fetch;
using testing::RunToEnd;
using testing::ServerProcess;

// Routes on the sample map: sound ones, and ones with each kind of error.
const std::map<std::string, std::string> kRoutes = {
    {"jana",
     "Jméno: Jana Nováková\nStart: Praha hl. n.\nOs: Úvaly, Český Brod, Pečky, Kolín\n"
     "Sp: Přelouč, Pardubice hl. n.\nR: Hradec Králové hl.n.\n"
     "Os: Chlumec nad Cidlinou, V.Osek, Kolín,\n    Pečky\nBonifikace: 10\n"},
    {"petr",
     "Jméno: Petr <b>Tučný</b>\nStart: 38\nR: 37, 36, 35, 1\nSp: 2, 3, 4, 5, 11\n"
     "Os: 5, 4, 3\n"},
    {"eva", "# jen tam a zpět\nJméno:   Eva   Malá\nStart: KOLÍN\nos: v.osek, kolín, v.osek\n"},
    {"neznama", "Jméno: Neznámá\nStart: Praha\nOs: Úvaly, Brno, Kolín\n"},
    {"nespojena", "Jméno: Nespojená\nStart: Praha\nOs: Úvaly, Kolín\n"},
    {"bez_jizdy", "Jméno: Bez jízdy\nStart: Praha\n"},
    {"bez_jmena", "Start: Praha\nOs: Úvaly\n"},
    {"kolin", "Jméno: Kolin\nStart: Kolin\nOs: Pecky\n"},
    {"cislo", "Jméno: Číslo\nStart: 99\nOs: 1\n"},
    {"bonus", "Jméno: Bonus\nStart: 1\nOs: 2\nBonifikace: x\n"},
};

class ApiEqualsVysledkyTest : public testing::ServedRallyTest {
 protected:
  void SetUp() override { Init(); }
};

// Splits at line feeds and drops a carriage return before them, so "a\r\nb\n" gives "a" and "b".
// Empty lines inside the text are kept, but a final line feed adds none.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    // Without this break, end + 1 would wrap round to 0 and the loop would start over.
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// One run of vysledky over all the files gives the expected results, then the server is asked
// about each route in turn. A sound route is compared by its report and figures, a faulty one by
// its error lines. The counts at the end make sure that neither side has results the other lacks.
TEST_F(ApiEqualsVysledkyTest, TheApiScoresEveryRouteAsVysledkyDoes) {
  std::vector<std::string> args = {SAMPLE_MAP};
  // The map's key names the file, so the report and the error lines of a route can be found again
  // by the same name.
  for (const auto& [name, text] : kRoutes) args.push_back(dir_.Write(name + ".trasa", text));
  args.insert(args.end(), {"-o", dir_.Path()});
  const auto vysledky = RunToEnd(VYSLEDKY_PATH, args);
  const std::vector<std::string> vysledkyLines = Lines(vysledky.Output);

  // Port 0 lets the system pick a free one, which Port() then reports; a 0 from there means the
  // server did not come up.
  ServerProcess server(RALLYWEB_PATH, {"serve", rally_, "--listen", "127.0.0.1:0"});
  ASSERT_NE(server.Port(), 0) << server.Output();
  std::size_t sound = 0;
  for (const auto& [name, text] : kRoutes) {
    const auto scored = Fetch(server.Port(), "POST", "/api/score", text);
    ASSERT_EQ(scored.Status, 200) << name;
    const json body = json::parse(scored.Body);
    const std::string report = dir_.File(name + ".jizdy.txt");
    if (body["errors"].empty()) {
      ++sound;
      ASSERT_TRUE(rally::testing::PathExists(report)) << name;
      std::vector<std::string> expected;
      // The report file is in the Kamenický encoding while the API answers in UTF-8, so each line
      // is converted before comparing.
      for (const std::string& line : Lines(dir_.Read(name + ".jizdy.txt")))
        expected.push_back(KamenickyToUtf8(line));
      EXPECT_EQ(body["report"].get<std::vector<std::string>>(), expected) << name;
      // The standings line of vysledky: name, km, counted km, points, bonus, total.
      const std::string standings = body["name"].get<std::string>();
      // Without this flag a name missing from the standings would pass, since the loop would
      // compare nothing.
      bool listed = false;
      for (const std::string& line : vysledkyLines) {
        // Lines that begin with "vysledky:" are messages, not standings, and are skipped even if
        // they contain the name.
        if (line.find(standings) == std::string::npos || line.starts_with("vysledky:")) continue;
        listed = true;
        // Cutting at the end of the name drops whatever stands before it and leaves the five
        // numbers to be read in order.
        const std::string figures = line.substr(line.find(standings) + standings.size());
        std::istringstream in(figures);
        long km, counted, points, bonus, total;
        in >> km >> counted >> points >> bonus >> total;
        EXPECT_EQ(body["km"], km) << name;
        EXPECT_EQ(body["counted_km"], counted) << name;
        EXPECT_EQ(body["points"], points) << name;
        EXPECT_EQ(body["bonus"], bonus) << name;
        EXPECT_EQ(body["total"], total) << name;
      }
      EXPECT_TRUE(listed) << name << "\n" << vysledky.Output;

      // The bonus is the office's: a participant's route does not set it.
      if (body["bonus"] != 0) {
        // Scoring accepts a bonus line such as jana's "Bonifikace: 10", but submitting the same
        // text is refused, so such a route skips the storing checks below.
        const auto refused = Fetch(server.Port(), "POST", "/api/routes", text);
        EXPECT_EQ(refused.Status, 422) << name;
        EXPECT_EQ(json::parse(refused.Body)["errors"][0]["message"],
                  "Bonifikaci určuje kancelář; řádek Bonifikace: vynechte.");
        continue;
      }
      // Stored, it keeps the same scoring.
      const auto stored = Fetch(server.Port(), "POST", "/api/routes", text);
      ASSERT_EQ(stored.Status, 201) << name;
      const json kept = json::parse(stored.Body);
      EXPECT_EQ(kept["report"], body["report"]);
      // Reading back through the new token must give the submitted text unchanged, comments and
      // spacing included.
      const auto shown =
          Fetch(server.Port(), "GET", "/api/routes/" + kept["token"].get<std::string>());
      EXPECT_EQ(json::parse(shown.Body)["text"], text);
    } else {
      // A route with errors must leave no report file behind.
      EXPECT_FALSE(rally::testing::PathExists(report)) << name;
      for (const json& error : body["errors"]) {
        const std::string line = "vysledky: " + dir_.File(name + ".trasa") + ", řádek " +
                                 std::to_string(error["line"].get<int>()) + ", sloupec " +
                                 std::to_string(error["column"].get<int>()) + ": " +
                                 error["message"].get<std::string>();
        EXPECT_NE(std::find(vysledkyLines.begin(), vysledkyLines.end(), line), vysledkyLines.end())
            << line << "\n"
            << vysledky.Output;
      }
      EXPECT_EQ(Fetch(server.Port(), "POST", "/api/routes", text).Status, 422) << name;
    }
  }
  // Three of the ten routes are sound. The fixed number keeps the test from passing with every
  // route in the error branch, where no figures are compared.
  EXPECT_EQ(sound, 3u);
  // Counts only messages that carry a line number, as other output may share the prefix; each
  // match adds 1.
  std::size_t errorLines = 0;
  for (const std::string& line : vysledkyLines)
    errorLines += line.starts_with("vysledky:") && line.find(", řádek ") != std::string::npos;
  // The loop above shows that each API error is printed by vysledky. Equal totals cover the other
  // direction, an error that only vysledky reports.
  std::size_t apiErrors = 0;
  for (const auto& [name, text] : kRoutes)
    apiErrors +=
        json::parse(Fetch(server.Port(), "POST", "/api/score", text).Body)["errors"].size();
  EXPECT_EQ(apiErrors, errorLines) << "no error of vysledky is missing";
  // SIGTERM must end the server in an orderly way, with exit code 0.
  EXPECT_EQ(server.Stop(SIGTERM), 0) << server.Output();
}

}  // namespace
}  // namespace rally::web
