/*
 * Feeds small route texts to ParseRouteText, and files to ReadRouteFile, and compares the route or
 * the errors that come back. The stations and links are those of RouteTestMap, so the numbers,
 * directions and suggestions expected here change with that map. Faults are checked by message,
 * line and column; further tests cover what is still delivered beside an error, namely the name,
 * the rides before the first fault and the flags that tell a route from other text.
 */
#include "rally/routes/route_file.h"

#include <gtest/gtest.h>

#include "rally/routes/tests/route_test_map.h"

namespace rally::routes {
namespace {

// Gives each test its own map and index, and one way to parse a text under a fixed file name,
// which the expected error texts begin with.
class RouteFileTest : public ::testing::Test {
 protected:
  RouteFileResult Parse(std::string_view text) {
    return ParseRouteText(text, "jana.trasa", index_);
  }

  // Must stand before index_: members are built in this order, and the index reads the map in its
  // constructor and keeps a reference to it.
  const StationTable map_ = testing::RouteTestMap();
  const StationIndex index_{map_};
};

TEST_F(RouteFileTest, ReadsARouteIntoRidesWithTheDirectionsOfTheirLinks) {
  // One text holds the forms a reader must put up with: a byte order mark, CRLF line ends,
  // comments on their own line and after entries, keys in lower and upper case, and a ride whose
  // trailing comma carries it over a blank line and a comment.
  const RouteFileResult result = Parse(
      "\xEF\xBB\xBF# Jana's route\r\n"
      "Jméno:  Jana   Nováková \r\n"
      "Start: Praha hl. n.\r\n"
      "Os: Úvaly, Č.Brod   # by the morning train\r\n"
      "sp: 3, 4,\r\n"
      "\r\n"
      "   # more of the same ride\r\n"
      "    Český Brod\r\n"
      "R: Úvaly\r\n"
      "BONIFIKACE: -12\r\n");
  // The message is evaluated only when the assertion fails, so front() is not called on an empty
  // list.
  ASSERT_TRUE(result.Errors.empty()) << result.Errors.front().Text();
  const ParticipantRoute& route = *result.Route;
  // Blanks around the name are gone and the three inside it have become one.
  EXPECT_EQ(route.Name, "Jana Nováková");
  EXPECT_EQ(route.StartStation, 1);
  EXPECT_EQ(route.Bonus, -12);
  ASSERT_EQ(route.Rides.size(), 3u);
  EXPECT_EQ(route.Rides[0].Train, scoring::TrainKind::Stopping);
  // A ride's stations begin with the one it leaves from: start 1 and the two entries written give
  // three stations and two directions.
  EXPECT_EQ(route.Rides[0].Stations, (std::vector<std::uint16_t>{1, 2, 3}));
  EXPECT_EQ(route.Rides[0].Directions, (std::vector<Direction>{Direction::East, Direction::East}));
  // The second ride names its own first station; it goes on over a line end.
  EXPECT_EQ(route.Rides[1].Train, scoring::TrainKind::SemiFast);
  EXPECT_EQ(route.Rides[1].Stations, (std::vector<std::uint16_t>{3, 4, 3}));
  // Out and back over the same link, 3 to 4 and 4 to 3, so the directions are opposite.
  EXPECT_EQ(route.Rides[1].Directions, (std::vector<Direction>{Direction::East, Direction::West}));
  EXPECT_EQ(route.Rides[2].Train, scoring::TrainKind::Express);
  // Only Úvaly (2) is written; the 3 before it is where the ride above ended.
  EXPECT_EQ(route.Rides[2].Stations, (std::vector<std::uint16_t>{3, 2}));
}

// Column counts characters from 1, not bytes: in "Os: Úvaly, Čes. Brod" the unknown name stands at
// 12, though the two-byte Ú puts it at byte 13.
struct ErrorCase {
  const char* Text;
  std::size_t Line;
  std::size_t Column;
  const char* Message;
};

class RouteErrorTest : public RouteFileTest, public ::testing::WithParamInterface<ErrorCase> {};

// Demanding exactly one error also shows that a fault does not bring others after it, such as a
// missing link from a station that was not recognised.
TEST_P(RouteErrorTest, SaysWhatIsWrongAndWhere) {
  const ErrorCase& c = GetParam();
  const RouteFileResult result = Parse(c.Text);
  EXPECT_FALSE(result.Route);
  ASSERT_EQ(result.Errors.size(), 1u) << c.Text;
  const RouteError& error = result.Errors.front();
  EXPECT_EQ(error.Message, c.Message);
  EXPECT_EQ(error.Line, c.Line) << c.Text;
  EXPECT_EQ(error.Column, c.Column) << c.Text;
  EXPECT_EQ(error.FileName, "jana.trasa");
}

constexpr const char* kHead = "Jméno: Jana\nStart: Praha\n";
#define ROUTE(rides) "Jméno: Jana\nStart: Praha\n" rides

// Close pairs mark where one message gives way to another. "LYSA" without its accent fits nothing
// and gets suggestions, while "lysá" fits stations 4 and 5 and is ambiguous. An empty entry
// between commas is placed at the second comma (11), a ride ending in a comma at that comma (10).
// In the case with \xFF the valid Č takes column 12, so the bad byte is at 13. The bonus
// 2147483648 is one above the largest value allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, RouteErrorTest,
    ::testing::Values(
        ErrorCase{ROUTE("Os: Úvaly, Čes. Brod\n"), 3, 12, "Neznámá stanice „Čes. Brod“."},
        ErrorCase{ROUTE("Os: Uvaly\n"), 3, 5,
                  "Neznámá stanice „Uvaly“; myslíte stanici Úvaly (2)?"},
        ErrorCase{ROUTE("Os: 2, 3, LYSA\n"), 3, 11,
                  "Neznámá stanice „LYSA“; myslíte stanici Lysá (4), nebo Lysá (5)?"},
        ErrorCase{ROUTE("Os: Úvaly, 3, lysá\n"), 3, 15,
                  "„lysá“ není jednoznačné: odpovídají mu stanice 4 a 5; napište číslo stanice."},
        ErrorCase{ROUTE("Os: Úvaly, Lysá\n"), 3, 12,
                  "„Lysá“ není jednoznačné: odpovídají mu stanice 4 a 5; napište číslo stanice."},
        ErrorCase{ROUTE("Os: Úvaly\nSp: Úvaly,   4\n"), 4, 14, "Úvaly a Lysá nejsou spojeny."},
        ErrorCase{ROUTE("Os: Chlumec\n"), 3, 5,
                  "Praha hl. n. a Chlumec nejsou spojeny. Spoj zná jen stanice Chlumec (6), ne "
                  "stanice Praha hl. n. (1); opravte mapu."},
        // A slot without a distance is no way out.
        ErrorCase{"Jméno: J\nStart: Kolín\nOs: Úvaly\n", 3, 5, "Kolín a Úvaly nejsou spojeny."},
        ErrorCase{ROUTE("Os: 2\nÚvaly, Český Brod\n"), 4, 1,
                  "Chybí druh vlaku: řádek jízdy začíná Os:, Sp: nebo R:."},
        ErrorCase{ROUTE("Os: 2\n  : Úvaly\n"), 4, 3,
                  "Chybí druh vlaku: řádek jízdy začíná Os:, Sp: nebo R:."},
        ErrorCase{ROUTE("Os: 2\nEx: Úvaly\n"), 4, 1,
                  "Neznámý druh vlaku nebo údaj „Ex“: platí Os, Sp, R, Jméno, Start a Bonifikace."},
        ErrorCase{"Jméno: Jana\n\nOs: Úvaly\n", 3, 1, "Chybí start (řádek Start:)."},
        ErrorCase{"Jméno: Jana\nStart: Praha\n", 1, 1,
                  "Trasa nemá žádnou jízdu (řádek Os:, Sp: nebo R:)."},
        ErrorCase{"Start: Praha\nOs: 2\n", 1, 1, "Chybí jméno účastníka (řádek Jméno:)."},
        ErrorCase{ROUTE("Os: 2, 9\n"), 3, 8,
                  "Stanice číslo 9 v mapě není; čísla stanic jsou 1 až 7."},
        ErrorCase{ROUTE("Os: Úvaly,, 3\n"), 3, 11, "Chybí název stanice."},
        ErrorCase{ROUTE("Os: Úvaly,\n# nothing follows\n"), 3, 10,
                  "Jízda končí čárkou: chybí další stanice."},
        ErrorCase{ROUTE("Os: 2\nSp:\n"), 4, 1, "Jízda nemá žádnou stanici."},
        ErrorCase{ROUTE("Os: 2\nSp: Úvaly\n"), 4, 1,
                  "Jízda nemá žádný úsek: uvádí jen stanici, ze které vyjíždí."},
        ErrorCase{ROUTE("Os: 2\nStart: 2\n"), 4, 1,
                  "Údaj „Start“ je uveden podruhé (poprvé na řádku 2)."},
        ErrorCase{ROUTE("Os: 2\nBonifikace: deset\n"), 4, 13,
                  "Bonifikace musí být celé číslo od -2147483648 do 2147483647."},
        ErrorCase{ROUTE("Os: 2\nBonifikace: 2147483648\n"), 4, 13,
                  "Bonifikace musí být celé číslo od -2147483648 do 2147483647."},
        ErrorCase{ROUTE("Os: 2\nOs: Úvaly, \xC4\x8C\xFF\n"), 4, 13,
                  "Text není v kódování UTF-8; uložte soubor jako UTF-8."},
        // Nothing of such a text is read, so nothing else is missing.
        ErrorCase{"Jm\xE9no: Jana\nOs: 2\n", 1, 3,
                  "Text není v kódování UTF-8; uložte soubor jako UTF-8."}));

TEST_F(RouteFileTest, TheTwoHundredAndFiftyFirstLegIsAnError) {
  std::string text = kHead;
  text += "Os: ";
  // Each pass rides from 1 to 2 and back, two legs in six characters, so 125 passes make 250 legs
  // and end at station 1.
  for (int k = 0; k < 125; ++k) text += "2, 1, ";
  text += "2\n";  // leg 251
  RouteFileResult result = Parse(text);
  ASSERT_EQ(result.Errors.size(), 1u);
  EXPECT_EQ(result.Errors[0].Message, "Trasa má víc než 250 úseků.");
  // The first entry is at column 5 and 125 passes of six characters follow, so the entry of leg
  // 251 is at 755.
  EXPECT_EQ(result.Errors[0].Column, 5 + 125 * 6);

  // Cuts ", 2" and the line end. The comma has to go as well, since a ride that ends in one is an
  // error of its own.
  text.resize(text.size() - 4);  // 250 legs are fine
  text += "\n";
  result = Parse(text);
  ASSERT_TRUE(result.Route) << result.Errors.front().Text();
  EXPECT_EQ(result.Route->Rides[0].Directions.size(), 250u);
}

TEST_F(RouteFileTest, ReportsEveryFaultAndGoesOnFromTheStationNamed) {
  const RouteFileResult result = Parse(
      "Jméno: Jana\nStart: Praha\n"
      "Os: Brno, Úvaly\n"        // unknown: no link is checked to Úvaly
      "Sp: Lysá\n"               // ambiguous: the way on is lost again
      "R: 4, 3, Chlumec, 1\n");  // on from Lysá (4); Český Brod and Chlumec are not linked
  // The last entry of the R line adds no fault: the link between Chlumec and station 1 is known to
  // Chlumec, so it can be ridden from there, though not from station 1.
  ASSERT_EQ(result.Errors.size(), 3u);
  EXPECT_EQ(result.Errors[0].Text(), "jana.trasa, řádek 3, sloupec 5: Neznámá stanice „Brno“.");
  EXPECT_EQ(result.Errors[1].Line, 4u);
  EXPECT_EQ(result.Errors[2].Text(),
            "jana.trasa, řádek 5, sloupec 10: Český Brod a Chlumec nejsou spojeny.");
}

TEST_F(RouteFileTest, WithErrorsWhatStandsBeforeTheFirstIsKept) {
  // What counts is the place in the file: a bonus written above the first fault is kept (5), one
  // below it is not (0). In the first case stations 4 and 1 are not linked, so the second ride
  // ends at 4 and the R ride is left out. A Start of 0 means that no start was kept.
  struct Case {
    const char* Text;
    std::uint16_t Start;
    std::vector<std::vector<std::uint16_t>> Rides;  // each ride's stations
    std::int64_t Bonus;
  } cases[] = {
      // Cut inside the second ride: its legs before the error stay.
      {"Jméno: Jana\nBonifikace: 5\nStart: Praha\nOs: 2\nSp: 3, 4, 1, 4\nR: 3\n",
       1,
       {{1, 2}, {2, 3, 4}},
       5},
      // A ride with no leg before the error is dropped; later lines count nothing.
      {"Jméno: Jana\nStart: 1\nOs: 2, 3\nR: Brno\nSp: 2\nBonifikace: 5\n", 1, {{1, 2, 3}}, 0},
      // An unknown start: nothing is scored, the name stays.
      {"Jméno: Jana\nStart: Brno\nOs: 2\n", 0, {}, 0},
      // A missing name is an error of the first line, before everything.
      {"Start: 1\nOs: 2\n", 0, {}, 0},
  };
  for (const Case& c : cases) {
    const RouteFileResult result = Parse(c.Text);
    ASSERT_FALSE(result.Route) << c.Text;
    const ParticipantRoute& before = result.BeforeFirstError;
    EXPECT_EQ(before.StartStation, c.Start) << c.Text;
    EXPECT_EQ(before.Bonus, c.Bonus) << c.Text;
    ASSERT_EQ(before.Rides.size(), c.Rides.size()) << c.Text;
    for (std::size_t r = 0; r < c.Rides.size(); ++r) {
      EXPECT_EQ(before.Rides[r].Stations, c.Rides[r]) << c.Text;
      // Each leg has one direction, so a ride that was cut must lose stations and directions
      // together.
      EXPECT_EQ(before.Rides[r].Directions.size() + 1, c.Rides[r].size()) << c.Text;
    }
  }
  // The table does not compare names, so the name kept beside an unknown start is checked here.
  EXPECT_EQ(Parse("Jméno: Jana\nStart: Brno\n").BeforeFirstError.Name, "Jana");
  // A text without faults fills Route and leaves this part empty.
  EXPECT_TRUE(Parse("Jméno: Jana\nStart: 1\nOs: 2\n").BeforeFirstError.Rides.empty());
}

TEST_F(RouteFileTest, ControlCharactersNeverReachAMessageOrAName) {
  // Only the escape byte is replaced, by U+FFFD (EF BF BD in UTF-8); the "[2J" after it stays as
  // ordinary text. In the name below, a tab becomes a blank and \x07 becomes U+FFFD.
  const RouteFileResult bad = Parse(ROUTE("Os: \x1b[2J\n"));
  ASSERT_EQ(bad.Errors.size(), 1u);
  EXPECT_EQ(bad.Errors[0].Message, "Neznámá stanice „\xEF\xBF\xBD[2J“.");
  const RouteFileResult good = Parse("Jméno: A\tB\x07\nStart: 1\nOs: 2\n");
  ASSERT_TRUE(good.Route);
  EXPECT_EQ(good.Route->Name, "A B\xEF\xBF\xBD");
}

TEST_F(RouteFileTest, FormatCharactersAreShownAndANameHasAtMostAHundredCharacters) {
  // A right-to-left override, an isolate and a zero-width space would turn
  // or hide what follows them on a terminal and a page.
  const RouteFileResult turned = Parse("Jméno: \u202Eanaj\u2066x\u200B\u2069\nStart: 1\nOs: 2\n");
  ASSERT_TRUE(turned.Route);
  EXPECT_EQ(turned.Route->Name, "\uFFFDanaj\uFFFDx\uFFFD\uFFFD");
  // 100 characters but 101 bytes, as Ř takes two: a limit counted in bytes would refuse this name.
  const std::string hundred = "Ř" + std::string(99, 'a');
  EXPECT_TRUE(Parse("Jméno: " + hundred + "\nStart: 1\nOs: 2\n").Route);
  const RouteFileResult long_ = Parse("Jméno: " + hundred + "bc\nStart: 1\nOs: 2\n");
  ASSERT_EQ(long_.Errors.size(), 1u);
  EXPECT_EQ(long_.Errors[0].Text(),
            "jana.trasa, řádek 1, sloupec 8: Jméno účastníka je delší než 100 znaků.");
  // The name is still given with the error, cut to its first 100 characters with an ellipsis in
  // place of "bc".
  EXPECT_EQ(long_.Name, hundred + "…");
}

TEST_F(RouteFileTest, TheNameAndWhetherTheFileHoldsARouteAreKnownWithErrorsToo) {
  const RouteFileResult faulty = Parse("Jméno: Petr\nStart: Brno\nOs: 2\n");
  EXPECT_FALSE(faulty.Route);
  EXPECT_EQ(faulty.Name, "Petr");
  EXPECT_TRUE(faulty.HoldsRouteLines);
  EXPECT_TRUE(faulty.Read);
  // Nothing at all, only blanks and a comment, and lines with colons whose first word is no key of
  // a route: none of them may pass for a faulty route.
  for (const char* text : {"", "  \n# nic\n", "root:x:0:0:root:/root:/bin/bash\n"}) {
    const RouteFileResult none = Parse(text);
    EXPECT_FALSE(none.Route) << text;
    EXPECT_FALSE(none.HoldsRouteLines) << text;
    EXPECT_EQ(none.Name, "") << text;
  }
}

TEST(RouteFile, AFileThatCannotBeReadIsAnErrorOfThatFile) {
  const StationTable map = testing::RouteTestMap();
  const StationIndex index(map);
  rally::testing::TempDir dir;
  const RouteFileResult result = ReadRouteFile(dir.File("chybi.trasa"), index);
  ASSERT_EQ(result.Errors.size(), 1u);
  // The fault is of the file as a whole, so the text goes from the file name straight to the
  // message, with no line or column.
  EXPECT_EQ(result.Errors[0].Text(),
            dir.File("chybi.trasa") + ": Nelze přečíst soubor: soubor nebo adresář neexistuje.");
  // Tells a file that could not be read from one that was read and has faults, where Read is true.
  EXPECT_FALSE(result.Read);
  rally::testing::WriteFileBytes(dir.File("jana.trasa"), "Jméno: J\nStart: 1\nOs: 2\n");
  EXPECT_TRUE(ReadRouteFile(dir.File("jana.trasa"), index).Route);
}

}  // namespace
}  // namespace rally::routes
