// What a run leaves in the output folder when it was told the wrong things:
// earlier results stay, the unscored are listed, old reports go.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "common/tests/test_support.h"
#include "programs/vysledky/run_vysledky.h"
#include "rally/routes/tests/route_test_map.h"

namespace rally::vysledky {
namespace {

using rally::testing::PathExists;
using rally::testing::ReadFileBytes;
using rally::testing::WriteFileBytes;

using Folder = std::map<std::string, std::string>;  // name -> bytes

// Each test starts from a fresh temporary folder holding a map, an empty output folder `ven` and
// two routes that score without error. The program is called in-process, and the tests compare
// what it leaves in `ven` from one run to the next.
class PublishedResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFileBytes(File("mapa.map"), rally::testing::MapFileBytes(routes::testing::RouteTestMap()));
    std::filesystem::create_directory(File("ven"));
    std::filesystem::create_directory(File("trasy"));
    WriteFileBytes(File("trasy/jana.trasa"), "Jméno: Jana\nStart: Praha\nOs: Úvaly, Č.Brod\n");
    WriteFileBytes(File("trasy/petr.trasa"), "Jméno: Petr\nStart: 1\nOs: 2\n");
  }

  std::string File(std::string_view name) const { return dir_.File(name); }

  // Adds the output option itself, so the runs of one test publish into the same folder and a
  // later run meets what an earlier one left. `err_` is emptied first and holds the messages of
  // the latest run only; the standings printed to `out` are dropped.
  int Run(std::vector<std::string> args) {
    std::ostringstream out;
    err_.str("");
    args.insert(args.end(), {"-o", File("ven")});
    return RunVysledky(args, out, err_);
  }

  // A snapshot by name and content, hidden files included, so comparing two of them shows a file
  // added, lost or changed by a single byte.
  Folder Output() const {
    Folder folder;
    for (const auto& entry : std::filesystem::directory_iterator(File("ven")))
      folder[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
    return folder;
  }

  rally::testing::TempDir dir_;
  std::ostringstream err_;
};

TEST_F(PublishedResultsTest, NothingIsWrittenUnlessEverythingNamedWasRead) {
  ASSERT_EQ(Run({File("mapa.map"), File("trasy")}), kAllScored) << err_.str();
  // The state every failing run below has to leave alone.
  const Folder published = Output();
  ASSERT_EQ(published.size(), 5u);  // two reports, the CSV file, the page, the list
  WriteFileBytes(File("prazdna.trasa"), "");
  std::filesystem::create_directory(File("prazdna"));
  WriteFileBytes(File("text.map"), "Jméno: Jana\nStart: Praha\n");
  struct Case {
    std::vector<std::string> Args;
    std::string Err;
  };
  const std::string nothing =
      "vysledky: nic jsem nezapsal; dřívější výstupy zůstávají, jak byly.\n";
  const std::string swapped =
      "vysledky: mapa se uvádí jako první, za ní trasy: vysledky MAPA TRASA... [-o SLOŽKA]\n";
  // The size in the message for the swapped arguments is that of jana.trasa: its lines take 13, 13
  // and 20 bytes, 46 in all, as é, Ú and Č are two bytes each in UTF-8. A change to that text in
  // SetUp changes the number here.
  const Case cases[] = {
      {{File("mapa.map"), File("trasyy")},
       "vysledky: " + File("trasyy") + ": Nelze přečíst soubor: soubor nebo adresář neexistuje.\n" +
           nothing},
      {{File("mapa.map"), File("trasy"), File("trasy/eva.trasa")},
       "vysledky: " + File("trasy/eva.trasa") +
           ": Nelze přečíst soubor: soubor nebo adresář neexistuje.\n" + nothing},
      {{File("mapa.map"), File("prazdna.trasa")},
       "vysledky: " + File("prazdna.trasa") +
           ": V souboru není žádná trasa (řádky Jméno:, Start:, Os:, Sp:, R:).\n"
           "vysledky: nenašel jsem žádnou trasu; nic jsem nezapsal; dřívější výstupy zůstávají, "
           "jak byly.\n"},
      {{File("mapa.map"), File("prazdna")},
       "vysledky: " + File("prazdna") + ": Ve složce není žádná trasa (soubor *.trasa).\n" +
           nothing},
      {{File("trasy"), File("mapa.map")},
       "vysledky: mapu " + File("trasy") + " nelze otevřít: je to adresář.\n" + swapped},
      {{File("trasy/jana.trasa"), File("trasy")},
       "vysledky: " + File("trasy/jana.trasa") +
           ": to není mapa: její velikost 46 B není násobkem 64 B, délky záznamu stanice.\n" +
           swapped},
      {{File("chybi.map"), File("trasy")},
       "vysledky: mapu " + File("chybi.map") + " nelze otevřít: soubor nebo adresář neexistuje.\n"},
  };
  // The runs share one folder and are all held against the first snapshot, so damage done by one
  // case would show in the later ones too.
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.Args), kSomethingFailed) << c.Err;
    EXPECT_EQ(err_.str(), c.Err);
    EXPECT_EQ(Output(), published) << c.Err;
  }
}

TEST_F(PublishedResultsTest, AMapThatPlainlyIsNoneIsRefused) {
  // 64 bytes of text: a whole record, but no station's.
  WriteFileBytes(File("text.map"), std::string(64, 'x'));
  // The length passes the multiple-of-64 check, 64 / 64 being 1 record, so it is the content of
  // the record that gets the file refused.
  EXPECT_EQ(Run({File("text.map"), File("trasy")}), kSomethingFailed);
  EXPECT_EQ(err_.str(),
            "vysledky: " + File("text.map") +
                ": to není mapa: žádný z jejích 1 záznamů nemůže být stanicí (jméno o 1 "
                "až 20 znacích).\n");
  EXPECT_EQ(Output(), Folder{});
}

TEST_F(PublishedResultsTest, TheUnscoredAreListedAndTheirOldReportsRemovedButNoOtherFile) {
  WriteFileBytes(File("trasy/eva.trasa"), "Jméno: Eva\nStart: 1\nOs: 2\n");
  ASSERT_EQ(Run({File("mapa.map"), File("trasy")}), kAllScored) << err_.str();
  ASSERT_TRUE(PathExists(File("ven/petr.jizdy.txt")));
  // Files the run did not write: one of the user's, and a report rewritten
  // by someone since.
  WriteFileBytes(File("ven/poznamky.jizdy.txt"), "mine");
  // Removing the file first makes a new one under the old name. Its 9 bytes and its time no longer
  // match the list's entry, even if the inode number is used again.
  std::filesystem::remove(File("ven/eva.jizdy.txt"));
  WriteFileBytes(File("ven/eva.jizdy.txt"), "Eva's own");

  // Petr's route now names a station the map lacks, and Eva's route is gone. Neither is scored,
  // but only Petr's report is still the file that the first run wrote.
  WriteFileBytes(File("trasy/petr.trasa"), "Jméno: Petr\nStart: 1\nOs: Brno\n");
  std::filesystem::remove(File("trasy/eva.trasa"));
  EXPECT_EQ(Run({File("mapa.map"), File("trasy")}), kSomethingFailed);
  EXPECT_FALSE(PathExists(File("ven/petr.jizdy.txt")));
  EXPECT_EQ(ReadFileBytes(File("ven/poznamky.jizdy.txt")), "mine");
  EXPECT_EQ(ReadFileBytes(File("ven/eva.jizdy.txt")), "Eva's own");
  EXPECT_TRUE(PathExists(File("ven/jana.jizdy.txt")));

  // Columns count from 1: in "Os: Brno" the station begins at the fifth character.
  const std::string error = "řádek 3, sloupec 5: Neznámá stanice „Brno“.";
  // The line ends on both sides pin the whole row. The five empty fields are the distances and
  // points, and the error is quoted because it contains commas.
  EXPECT_NE(ReadFileBytes(File("ven/vysledky.csv"))
                .find("\r\nNehodnoceno,Petr,,,,,,\"petr.trasa, " + error + "\"\r\n"),
            std::string::npos);
  EXPECT_NE(ReadFileBytes(File("ven/vysledky.html"))
                .find("<tr><td>Petr</td><td>petr.trasa</td><td>" + error + "</td></tr>"),
            std::string::npos);
  // The list names what this run wrote and nothing else.
  const std::string list = ReadFileBytes(File("ven/.vysledky.seznam"));
  // The blank before the name is the one that ends the last number, so this matches the whole name
  // and not the tail of a longer one.
  EXPECT_NE(list.find(" jana.jizdy.txt\n"), std::string::npos);
  EXPECT_EQ(list.find("petr"), std::string::npos);
  EXPECT_EQ(list.find("eva"), std::string::npos);
}

// A list that another user put into a shared folder could name the
// runner's files; it is no list.
TEST_F(PublishedResultsTest, AListThatIsNotTheRunnersOwnRemovesNothing) {
  // Only a privileged process may give a file to another owner.
  if (!rally::testing::RunningAsRoot())
    GTEST_SKIP() << "needs root to hand the list to another user";
  ASSERT_EQ(Run({File("mapa.map"), File("trasy")}), kAllScored) << err_.str();
  ASSERT_EQ(::chown(File("ven/.vysledky.seznam").c_str(), 65534, 65534), 0);
  // Petr is left out of this run, so his report would be removed if the list were believed.
  EXPECT_EQ(Run({File("mapa.map"), File("trasy/jana.trasa")}), kAllScored) << err_.str();
  EXPECT_TRUE(PathExists(File("ven/petr.jizdy.txt")));
  // The runner's own list of this run, which no longer names petr's report.
  struct stat st;
  ASSERT_EQ(::stat(File("ven/.vysledky.seznam").c_str(), &st), 0);
  // The runner is root here, hence owner 0: the foreign list was replaced, not written into.
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_EQ(ReadFileBytes(File("ven/.vysledky.seznam")).find("petr"), std::string::npos);
}

TEST_F(PublishedResultsTest, ReportNamesDifferingInCaseOrNormalisationAreOne) {
  // A second folder lets both files exist even where the file system takes the two names for one.
  std::filesystem::create_directory(File("jine"));
  // "Jána" with its accent composed, and decomposed in capitals.
  WriteFileBytes(File("trasy/j\xC3\xA1na.trasa"), "Jméno: A\nStart: 1\nOs: 2\n");
  WriteFileBytes(File("jine/JA\xCC\x81NA.trasa"), "Jméno: B\nStart: 1\nOs: 2\n");
  EXPECT_EQ(
      Run({File("mapa.map"), File("trasy/j\xC3\xA1na.trasa"), File("jine/JA\xCC\x81NA.trasa")}),
      kSomethingFailed);
  // Position 0 means that the message opens the error output; what follows it is left open. The
  // route given first keeps the name.
  EXPECT_EQ(err_.str().find("vysledky: " + File("jine/JA\xCC\x81NA.trasa") +
                            ": Zápis jízd JA\xCC\x81NA.jizdy.txt už patří trase " +
                            File("trasy/j\xC3\xA1na.trasa") + "; přejmenujte jednu z tras.\n"),
            0u)
      << err_.str();
  EXPECT_EQ(Output().count("JA\xCC\x81NA.jizdy.txt"), 0u);
}

}  // namespace
}  // namespace rally::vysledky
