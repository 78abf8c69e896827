/*
 * Checks the ranking and its text, CSV and HTML forms against literal expected output.
 * Participants are built from points and a bonus, ranked by RankParticipants, and the places
 * passed to the form under test. The text and CSV expectations are mostly whole outputs, so a
 * change of heading, spacing or line end shows up here; the page is searched for fragments
 * instead.
 */
#include "rally/standings/standings.h"

#include <gtest/gtest.h>

#include "rally/standings/standings_csv.h"
#include "rally/standings/standings_html.h"
#include "rally/standings/standings_text.h"

namespace rally::standings {
namespace {

// The kilometres are derived from the points at 6 a km by integer division, so points that are no
// multiple of 6 lose the remainder: 400 gives 66 km. Tests that print kilometres therefore use
// multiples of 6. Counted and full kilometres are equal here.
scoring::ScoredParticipant Participant(std::string name, std::int64_t points,
                                       std::int64_t bonus = 0) {
  scoring::ScoredParticipant p;
  p.Name = std::move(name);
  p.Km = points / 6;
  p.CountedKm = points / 6;
  p.Points = points;
  p.Bonus = bonus;
  p.Total = points + bonus;
  return p;
}

// Reduces the places to rank and name in listed order, so one comparison covers the ranks, the
// sorting and the order within a tie.
std::vector<std::pair<std::size_t, std::string>> RanksAndNames(
    const std::vector<StandingsPlace>& places) {
  std::vector<std::pair<std::size_t, std::string>> out;
  for (const StandingsPlace& place : places) out.emplace_back(place.Rank, place.Participant->Name);
  return out;
}

TEST(Standings, HighestTotalFirstAndEqualTotalsShareARank) {
  const std::vector<scoring::ScoredParticipant> participants = {
      Participant("Adam", 300), Participant("Eva", 390, 10), Participant("Bára", 400),
      Participant("Cyril", 530), Participant("Dana", -20)};
  // Eva's 390 + 10 equals Bára's 400, so the bonus counts towards the rank and both take 2. The
  // next rank is 4, not 3, since three participants stand ahead of Adam. Bára precedes Eva
  // although she was entered later, and a negative total is still ranked.
  const std::vector<std::pair<std::size_t, std::string>> expected = {
      {1, "Cyril"}, {2, "Bára"}, {2, "Eva"}, {4, "Adam"}, {5, "Dana"}};
  EXPECT_EQ(RanksAndNames(RankParticipants(participants)), expected);
}

TEST(Standings, ATieIsListedInCzechAlphabeticalOrder) {
  // Byte order would put Chalupa first and Čermák last.
  const std::vector<scoring::ScoredParticipant> participants = {
      Participant("Ivan", 100),   Participant("Chalupa", 100), Participant("Čermák", 100),
      Participant("Hrubý", 100),  Participant("cibulka", 100), Participant("Dvořák", 100),
      Participant("Cibulka", 100)};
  std::vector<std::string> names;
  for (const StandingsPlace& place : RankParticipants(participants)) {
    EXPECT_EQ(place.Rank, 1u);
    names.push_back(place.Participant->Name);
  }
  // In Czech "Č" is a letter of its own after "C", and "Ch" is one that follows "H", hence Chalupa
  // after Hrubý. Names that differ in case alone put the lower case first.
  EXPECT_EQ(names, (std::vector<std::string>{"cibulka", "Cibulka", "Čermák", "Dvořák", "Hrubý",
                                             "Chalupa", "Ivan"}));
}

TEST(Standings, TheTextTableAlignsByCharactersNotBytes) {
  // "Řehoř Čížek" is 11 characters but 16 bytes, so padding by bytes would shift the columns after
  // the name. Its 66000 points make 11000 km, wider than the heading "km", which tests a column
  // widened by a figure.
  const std::vector<scoring::ScoredParticipant> participants = {
      Participant("Řehoř Čížek", 66000, -5), Participant("Jan", 12)};
  EXPECT_EQ(StandingsText(RankParticipants(participants)),
            "Pořadí  Jméno           km  Započtené km  Body za jízdy  Bonifikace  Celkem\n"
            "    1.  Řehoř Čížek  11000         11000          66000          -5   65995\n"
            "    2.  Jan              2             2             12           0      12\n");
}

TEST(Standings, TheCsvFileQuotesWhatItMustAndRunsNoFormula) {
  const std::vector<scoring::ScoredParticipant> participants = {
      Participant("Novák, Jan", 60), Participant("Jana \"Rychlá\"", 30),
      Participant("=HYPERLINK(\"x\")", 6)};
  // A comma or a quotation mark puts the field in quotes, with inner quotation marks doubled. The
  // third name needs both measures: the apostrophe goes in front of the "=", inside the quotes.
  // Each row ends in a comma because the last column, Chyba, is empty for a scored participant.
  EXPECT_EQ(StandingsCsv(RankParticipants(participants)),
            "Pořadí,Jméno,km,Započtené km,Body za jízdy,Bonifikace,Celkem,Chyba\r\n"
            "1,\"Novák, Jan\",10,10,60,0,60,\r\n"
            "2,\"Jana \"\"Rychlá\"\"\",5,5,30,0,30,\r\n"
            "3,\"'=HYPERLINK(\"\"x\"\")\",1,1,6,0,6,\r\n");
}

// Nobody disappears: a participant with an error is listed in all three
// forms with the file and the first error.
TEST(Standings, TheUnscoredAreListedWithTheirFileAndFirstError) {
  const std::vector<scoring::ScoredParticipant> participants = {Participant("Jana", 60)};
  // The three cases differ in how the line is joined: an error that starts with "řádek " follows
  // the file name after a comma, another after a colon, and a missing name drops the dash as well.
  // The second file name begins with "=" and the third name holds markup, to test CSV and HTML
  // treatment.
  const std::vector<UnscoredParticipant> unscored = {
      {"Petr", "petr.trasa", "řádek 4, sloupec 4: „Lysá“ není jednoznačné."},
      {"", "=prazdna.trasa", "Chybí jméno účastníka (řádek Jméno:)."},
      {"<b>Eva</b>", "eva.trasa", "Nelze přečíst soubor: přístup odepřen."}};
  const std::vector<StandingsPlace> places = RankParticipants(participants);
  // Plain text needs no escaping, so the "=" and the markup appear as given.
  EXPECT_EQ(StandingsText(places, unscored),
            "Pořadí  Jméno  km  Započtené km  Body za jízdy  Bonifikace  Celkem\n"
            "    1.  Jana   10            10             60           0      60\n"
            "\n"
            "Nehodnoceno:\n"
            "  Petr – petr.trasa, řádek 4, sloupec 4: „Lysá“ není jednoznačné.\n"
            "  =prazdna.trasa: Chybí jméno účastníka (řádek Jméno:).\n"
            "  <b>Eva</b> – eva.trasa: Nelze přečíst soubor: přístup odepřen.\n");
  // The five figure columns stay empty so that the fault lands under Chyba. Petr's fault is quoted
  // for the commas in it; the second has none and gets just the apostrophe, as its field starts
  // with the file name.
  EXPECT_EQ(StandingsCsv(places, unscored),
            "Pořadí,Jméno,km,Započtené km,Body za jízdy,Bonifikace,Celkem,Chyba\r\n"
            "1,Jana,10,10,60,0,60,\r\n"
            "Nehodnoceno,Petr,,,,,,\"petr.trasa, řádek 4, sloupec 4: „Lysá“ není jednoznačné.\"\r\n"
            "Nehodnoceno,,,,,,,'=prazdna.trasa: Chybí jméno účastníka (řádek Jméno:).\r\n"
            "Nehodnoceno,<b>Eva</b>,,,,,,eva.trasa: Nelze přečíst soubor: přístup odepřen.\r\n");
  const std::string page = StandingsHtml(places, StationTable{}, {}, unscored);
  const std::size_t heading = page.find("<h2 id=\"nehodnoceno\">Nehodnoceno</h2>");
  ASSERT_NE(heading, std::string::npos);
  // A missing table fails here too, since npos is greater than any position. The searches below
  // start at the heading, so a match earlier in the page does not count.
  EXPECT_LT(page.find("<table id=\"poradi\">"), heading);
  EXPECT_NE(page.find("<tr><td>Petr</td><td>petr.trasa</td><td>řádek 4, sloupec 4: „Lysá“ není "
                      "jednoznačné.</td></tr>",
                      heading),
            std::string::npos);
  EXPECT_NE(page.find("<tr><td>&lt;b&gt;Eva&lt;/b&gt;</td>", heading), std::string::npos);
  // With nobody unscored the whole section is left out, not shown empty.
  EXPECT_EQ(StandingsHtml(places, StationTable{}, {}).find("Nehodnoceno</h2>"), std::string::npos);
}

TEST(Standings, EveryFormulaStarterIsDefusedAndOnlyAtTheStart) {
  // The carriage return is the one starter here that also needs quotes, being a line-break
  // character in CSV. The last case has the same signs further inside the name and must come out
  // unchanged.
  const struct {
    std::string Name, Field;
  } cases[] = {
      {"=1+1", "'=1+1"},
      {"+420 777", "'+420 777"},
      {"-Jan", "'-Jan"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tJan", "'\tJan"},
      {"\rJan", "\"'\rJan\""},
      {"Jan=Eva-Petr+1@", "Jan=Eva-Petr+1@"},
  };
  for (const auto& c : cases) {
    const std::vector<scoring::ScoredParticipant> participants = {Participant(c.Name, 6)};
    const std::string csv = StandingsCsv(RankParticipants(participants));
    // Skips the header row: the first CR LF ends it, and 2 is the length of that pair.
    const std::string row = csv.substr(csv.find("\r\n") + 2);
    EXPECT_EQ(row, "1," + c.Field + ",1,1,6,0,6,\r\n") << c.Name;
  }
}

TEST(Standings, ThePageIsHeadedByItsTitleAndDateEscaped) {
  StationTable map;
  map.Records.resize(1);
  const std::vector<scoring::ScoredParticipant> participants = {Participant("Jan", 6)};
  const std::vector<StandingsPlace> places = RankParticipants(participants);

  // The default heading has a title and no date, and the empty PageMap has no drawing, so neither
  // the date paragraph nor the figure may appear.
  const std::string plain = StandingsHtml(places, map, {});
  EXPECT_NE(plain.find("<title>Výsledky – KORESPONDENČNÍ A ŽELEZNIČNÍ RALLYE</title>"),
            std::string::npos);
  EXPECT_NE(plain.find("<h1>Výsledky</h1>"), std::string::npos);
  EXPECT_EQ(plain.find("class=\"datum\""), std::string::npos);
  EXPECT_EQ(plain.find("<figure"), std::string::npos);

  // XML 1.0 does not allow U+0001 even as a character reference, so the page shows a visible sign
  // in its place. The blank after \x01 also ends the escape; a hexadecimal digit there would be
  // read as part of it.
  const std::string titled =
      StandingsHtml(places, map, {"<svg id=\"mapa\"/>", "<svg id=\"mapa-legenda\"/>"}, {},
                    {"Jaro & <léto>", "1.\x01 května"});
  EXPECT_NE(titled.find("<title>Jaro &amp; &lt;léto&gt;, 1.☺ května – KORESPONDENČNÍ"),
            std::string::npos);
  EXPECT_NE(titled.find("<h1>Jaro &amp; &lt;léto&gt;</h1>"), std::string::npos);
  EXPECT_NE(titled.find("<p class=\"datum\">1.☺ května</p>"), std::string::npos);
  EXPECT_LT(titled.find("<svg id=\"mapa\"/>"), titled.find("<svg id=\"mapa-legenda\"/>"));
}

}  // namespace
}  // namespace rally::standings
