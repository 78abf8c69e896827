/*
 * Checks the map text in both directions: MapToText against an exact dump, MapFromText against
 * hand-written and faulty input, and the two together against the encoded bytes of the map.
 * FromText serves the tests that expect success and reports the line and message of an unexpected
 * error. The fault test calls the reader directly, because there the line and the message are the
 * result under test. Expected messages are compared whole, so a changed wording in the reader has
 * to be changed here too.
 */
#include "programs/maptext/map_text.h"

#include <gtest/gtest.h>

#include <random>

#include "common/kamenicky.h"
#include "common/tests/test_support.h"

namespace rally {
namespace {

using testing::MakeStation;
using testing::MakeTable;

// EXPECT rather than ASSERT, as the fatal form cannot be used in a function that returns a value;
// after a failure the caller still gets the table.
StationTable FromText(std::string_view text) {
  StationTable table;
  MapTextError error;
  EXPECT_TRUE(MapFromText(text, table, error)) << error.Line << ": " << error.Message;
  return table;
}

TEST(MapTextTest, DumpShowsNamesAndLinksInCompassOrder) {
  // The links are given as direction, neighbour, distance and out of order (3, 1, 8), so the dump
  // shows that the writer sorts them by direction. The second name needs both kinds of escape.
  StationTable table = MakeTable({
      MakeStation("Ústí n. L."_kam, {{3, 2, 20}, {1, 12, 7}, {8, 0, 5}}),
      MakeStation(std::string("Řek \"a\" \\"_kam) + "\x1B\xFF"),
  });
  table.Records[1].SetAbbreviation("ÚL"_kam);
  EXPECT_EQ(MapToText(table),
            "# Počet stanic: 2. Řádek: číslo \"název\" \"zkratka\" SMĚR=soused/km ...\n"
            "# Směry: S SV V JV J JZ Z SZ (od severu po směru hodinových ručiček).\n"
            "1 \"Ústí n. L.\"            \"ÚL\"        S=12/7 V=2/20 SZ=0/5\n"
            "2 \"Řek \\\"a\\\" \\\\\\x1B\\xFF\"  \"\"\n");
}

TEST(MapTextTest, EveryRecordComesBackByteForByte) {
  // Leftovers behind short values, length bytes beyond the fields, reserved
  // bytes: random records cover them all.
  std::mt19937 random(7);
  std::vector<StationRecord> stations;
  for (int k = 0; k < 300; ++k) {
    StationRecordBytes bytes;
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    // A random first byte, the name's length, is above 20 in 235 of 256 cases, so every third
    // record gets a length of 0 to 20 to exercise leftovers behind a short name.
    if (k % 3 == 0) bytes[0] = static_cast<std::uint8_t>(random() % 21);
    stations.push_back(DecodeStationRecord(bytes));
  }
  StationRecord shorter = MakeStation("Pardubice");
  shorter.SetName("Kolín"_kam);  // "bice" stays behind
  stations.push_back(shorter);
  stations.push_back(StationRecord{});
  const StationTable table = MakeTable(stations);
  const StationTable back = FromText(MapToText(table));
  ASSERT_EQ(back.StationCount, table.StationCount);
  // Comparing the encoded maps covers leftovers, length bytes and reserved bytes, which a
  // comparison of names and links would miss.
  EXPECT_EQ(EncodeMap(back, back.StationCount), EncodeMap(table, table.StationCount));
}

TEST(MapTextTest, ReadsHandWrittenText) {
  // One text gathers the liberties the reader allows: a byte order mark, CR LF and LF ends, blank
  // lines, indented comments, a tab between items, a lower-case direction and a last line without
  // its end.
  const StationTable table = FromText(
      "\xEF\xBB\xBF# a comment\r\n"
      "\r\n"
      "  1\t\"Kolín\" \"KO\"  v=2/12 j=0/0\r\n"
      "   # another one\n"
      "2 \"Pečky\" \"\" Z=1/12");
  ASSERT_EQ(table.StationCount, 2u);
  EXPECT_EQ(table.Records[1].Name(), "Kolín"_kam);
  EXPECT_EQ(table.Records[1].Abbreviation(), "KO");
  EXPECT_EQ(table.Records[1].Link(Direction::East), (StationLink{2, 12}));
  EXPECT_EQ(table.Records[2].Link(Direction::West), (StationLink{1, 12}));
  EXPECT_EQ(FromText("").StationCount, 0u);
}

TEST(MapTextTest, FaultsNameTheirLine) {
  struct Case {
    const char* Text;
    std::size_t Line;
    const char* Message;
  };
  const Case cases[] = {
      {"# x\n2 \"A\" \"\"\n", 2, "čekám stanici číslo 1, ne 2"},
      {"x \"A\" \"\"\n", 1, "řádek nezačíná číslem stanice"},
      {"1 A \"\"\n", 1, "chybí název v uvozovkách"},
      {"1 \"A\"\n", 1, "chybí zkratka v uvozovkách"},
      {"1 \"A \"\"\n", 1, "za uvozovkami chybí mezera"},
      {"1 \"A\" \"B\n", 1, "chybí konec uvozovek"},
      {"1 \"A\\n\" \"\"\n", 1, "po \\ smí být jen \", \\ nebo xHH"},
      {"1 \"€\" \"\"\n", 1,
       "znak U+20AC není v kódové stránce Kamenických (řídicí bajt zapište jako \\xHH)"},
      {"1 \"A\tB\" \"\"\n", 1,
       "znak U+0009 není v kódové stránce Kamenických (řídicí bajt zapište jako \\xHH)"},
      {"1 \"\xC3\" \"\"\n", 1, "neplatný zápis UTF-8"},
      {"1 \"\xC1\x81\" \"\"\n", 1, "neplatný zápis UTF-8"},
      {"1 \"\xED\xA0\x80\" \"\"\n", 1, "neplatný zápis UTF-8"},  // a surrogate
      {"1 \"Havlíčkův Brod hl. n.\" \"\"\n", 1, "název má 21 znaků, nejvýš smí mít 20"},
      {"1 \"A\" \"123456789\"\n", 1, "zkratka má 9 znaků, nejvýš smí mít 8"},
      {"1 \"A\" \"\" V=2/12 V=2/12\n", 1, "směr V je uveden dvakrát"},
      {"1 \"A\" \"\" X=2/12\n", 1, "neznámý směr nebo položka „X“"},
      {"1 \"A\" \"\" V2/12\n", 1, "položka „V2/12“ nemá tvar SMĚR=soused/km"},
      // Bytes of the file are quoted visibly, never as they are.
      {"1 \"A\" \"\" \x1B[7mKol\xEDn\n", 1, "položka „\\e[7mKol\\xedn“ nemá tvar SMĚR=soused/km"},
      {"1 \"A\" \"\" \xC2\x9B"
       "7m=1\n",
       1, "neznámý směr nebo položka „\\xc2\\x9b7m“"},
      {"1 \"A\" \"\" V=2/1\xFF\n", 1,
       "spoj „V=2/1\\xff“: soused 0 až 65535 a lomítko a vzdálenost 0 až 255 km"},
      {"1 \"A\" \"\" Kolín\n", 1, "položka „Kolín“ nemá tvar SMĚR=soused/km"},
      {"1 \"A\" \"\" V=65536/1\n", 1,
       "spoj „V=65536/1“: soused 0 až 65535 a lomítko a vzdálenost 0 až 255 km"},
      {"1 \"A\" \"\" V=2/256\n", 1,
       "spoj „V=2/256“: soused 0 až 65535 a lomítko a vzdálenost 0 až 255 km"},
      {"1 \"A\" \"\" V=2\n", 1, "spoj „V=2“: soused 0 až 65535 a lomítko a vzdálenost 0 až 255 km"},
      {"1 \"A\" \"\" delka_nazvu=30\n", 1, "delka_nazvu smí stát jen u textu s 20 znaky"},
      {"1 \"A\" \"\" zbytek_nazvu=00\n", 1, "zbytek_nazvu má mít 19 bajtů"},
      {"1 \"A\" \"\" rezerva=0G\n", 1, "rezerva chce dvojice šestnáctkových číslic"},
  };
  for (const Case& c : cases) {
    // A new table and error for each case, so that nothing from an earlier one can satisfy the
    // checks.
    StationTable table;
    MapTextError error;
    EXPECT_FALSE(MapFromText(c.Text, table, error)) << c.Text;
    EXPECT_EQ(error.Line, c.Line) << c.Text;
    EXPECT_EQ(error.Message, c.Message) << c.Text;
  }
}

}  // namespace
}  // namespace rally
