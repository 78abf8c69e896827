/*
 * Runs the whole of vysledky in-process through `RunVysledky`, with real files in a temporary
 * folder and string streams in place of the standard ones. A test writes its routes, passes their
 * paths after the map's, then checks the exit code, the exact Czech messages, the printed
 * standings and the files in the output folder. Expected texts are spelled out in full, so a
 * change of wording or column width has to be made here as well. Two tests bypass the fixture's
 * `Run`: one needs a child process, the other a broken output stream.
 */
#include "programs/vysledky/run_vysledky.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "common/tests/test_support.h"
#include "rally/routes/tests/route_test_map.h"
#include "rally/standings/standings_html.h"

namespace rally::vysledky {
namespace {

using rally::testing::PathExists;
using rally::testing::ReadFileBytes;
using rally::testing::WriteFileBytes;

class RunVysledkyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFileBytes(dir_.File("mapa.map"),
                   rally::testing::MapFileBytes(routes::testing::RouteTestMap()));
    std::filesystem::create_directory(dir_.File("ven"));
  }

  // Writes the text byte for byte and gives the full path, ready to be an argument. A folder
  // within `name` has to exist already.
  std::string Route(const std::string& name, const std::string& text) {
    WriteFileBytes(dir_.File(name), text);
    return dir_.File(name);
  }

  // Empties both streams first, so a check always sees the latest run alone. Unlike the arguments
  // of a shell, the list starts with the map, without a program name.
  int Run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    return RunVysledky(args, out_, err_);
  }

  rally::testing::TempDir dir_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(RunVysledkyTest, AnErroneousRouteIsReportedAndListedAndTheOthersAreScored) {
  const std::string jana = Route("jana.trasa", "Jméno: Jana\nStart: Praha\nOs: Úvaly, Č.Brod\n");
  const std::string petr = Route("petr.trasa", "Jméno: Petr\nStart: Praha\nOs: Úvaly\nR: Lysá\n");
  const std::string eva = Route("eva.trasa", "Jméno: Eva\nStart: 4\nSp: 3\n");
  EXPECT_EQ(Run({dir_.File("mapa.map"), jana, petr, eva, "-o", dir_.File("ven")}),
            kSomethingFailed);
  // The error output gives the route's full path, while the list under the standings has the
  // participant and the bare file name. Column 4 is where "Lysá" starts in "R: Lysá".
  EXPECT_EQ(err_.str(), "vysledky: " + petr +
                            ", řádek 4, sloupec 4: „Lysá“ není jednoznačné: odpovídají mu stanice "
                            "4 a 5; napište číslo stanice.\n"
                            "vysledky: tras s chybou: 1; ve výsledcích jsou mezi nehodnocenými.\n");
  // Ranked by points, not by the order of arguments. The figures fit 6 points a km for Os (33 × 6
  // = 198) and 5 for Sp (12 × 5 = 60).
  EXPECT_EQ(out_.str(),
            "Pořadí  Jméno  km  Započtené km  Body za jízdy  Bonifikace  Celkem\n"
            "    1.  Jana   33            33            198           0     198\n"
            "    2.  Eva    12            12             60           0      60\n"
            "\n"
            "Nehodnoceno:\n"
            "  Petr – petr.trasa, řádek 4, sloupec 4: „Lysá“ není jednoznačné: odpovídají mu "
            "stanice 4 a 5; napište číslo stanice.\n");
  EXPECT_TRUE(PathExists(dir_.File("ven/jana.jizdy.txt")));
  EXPECT_TRUE(PathExists(dir_.File("ven/eva.jizdy.txt")));
  EXPECT_FALSE(PathExists(dir_.File("ven/petr.jizdy.txt")));
  EXPECT_TRUE(PathExists(dir_.File("ven/vysledky.csv")));
  EXPECT_TRUE(PathExists(dir_.File("ven/vysledky.html")));
}

TEST_F(RunVysledkyTest, AFolderGivesItsRouteFilesAndAllInOrderEndsWithZero) {
  std::filesystem::create_directory(dir_.File("trasy"));
  Route("trasy/b.trasa", "Jméno: B\nStart: 1\nOs: 2\n");
  Route("trasy/a.trasa", "Jméno: A\nStart: 1\nOs: 2, 3\n");
  // Reading this as a route would give an error, so the empty error output below shows that the
  // folder yields only its *.trasa files.
  Route("trasy/poznamky.txt", "not a route");
  // The same file again, by its own name, is still one participant.
  EXPECT_EQ(Run({dir_.File("mapa.map"), dir_.File("trasy"), dir_.File("trasy/a.trasa"), "-o",
                 dir_.File("ven")}),
            kAllScored)
      << err_.str();
  EXPECT_EQ(err_.str(), "");
  // A rides on from station 2 to 3, which adds 13 km to the 20 that B has: 33 × 6 = 198 against 20
  // × 6 = 120.
  EXPECT_EQ(ReadFileBytes(dir_.File("ven/vysledky.csv")),
            "Pořadí,Jméno,km,Započtené km,Body za jízdy,Bonifikace,Celkem,Chyba\r\n"
            "1,A,33,33,198,0,198,\r\n"
            "2,B,20,20,120,0,120,\r\n");
  // The report is named after the route file and, unlike the CSV file, is not UTF-8: Ú and ů are
  // one byte each.
  EXPECT_EQ(ReadFileBytes(dir_.File("ven/b.jizdy.txt")),
            "Praha hl. n. - \x97valy                          Os   20 km     120 b.\r\n"
            "\r\n"
            "                                              Celkem km:   20 km   \r\n"
            "                                              Celkem bod\x96:   120 b.\r\n"
            "\r\n");
}

TEST_F(RunVysledkyTest, ThePageShowsTheMapWithTheRoutesOfTheFirstParticipants) {
  std::vector<std::string> args = {dir_.File("mapa.map")};
  // One participant more than the map shows, so the limit has to take effect.
  for (std::size_t k = 1; k <= standings::kRoutesOnTheMap + 1; ++k) {
    const std::string number = std::to_string(k);
    args.push_back(Route(std::string("u").append(number).append(".trasa"),
                         std::string("Jméno: U").append(number).append("\nStart: 1\nOs: 2\n")));
  }
  args.insert(args.end(), {"-o", dir_.File("ven")});
  ASSERT_EQ(Run(args), kAllScored) << err_.str();
  const std::string page = ReadFileBytes(dir_.File("ven/vysledky.html"));
  std::size_t routes = 0;
  // The step past each match is needed, or the search would find the same one forever.
  for (std::size_t at = 0; (at = page.find("id=\"mapa-trasa-", at)) != std::string::npos; ++at)
    ++routes;
  EXPECT_EQ(routes, standings::kRoutesOnTheMap);
  // The 20 is written out, so this line has to follow a change of `kRoutesOnTheMap`.
  EXPECT_NE(page.find("(na mapě je prvních 20)"), std::string::npos);
}

TEST_F(RunVysledkyTest, NeverWritesOverARouteFileNorTwoReportsUnderOneName) {
  std::filesystem::create_directory(dir_.File("a"));
  std::filesystem::create_directory(dir_.File("b"));
  const std::string first = Route("a/jana.trasa", "Jméno: Jana A\nStart: 1\nOs: 2\n");
  const std::string second = Route("b/jana.trasa", "Jméno: Jana B\nStart: 1\nOs: 2\n");
  // Its ride report would be the route file of the other participant.
  const std::string text = "Jméno: X\nStart: 1\nOs: 2\n";
  const std::string x = Route("x.jizdy.txt", text);
  const std::string xx = Route("x.trasa", text);
  // The output goes to the folder that holds the inputs, which is what lets the report of x.trasa
  // fall on x.jizdy.txt.
  EXPECT_EQ(Run({dir_.File("mapa.map"), first, second, x, xx, "-o", dir_.Path()}),
            kSomethingFailed);
  // The name already taken makes the second route an unscored one; the refused overwrite is a
  // failure to write and is not counted, so the total is 1.
  EXPECT_EQ(err_.str(), "vysledky: " + second + ": Zápis jízd jana.jizdy.txt už patří trase " +
                            first +
                            "; přejmenujte jednu z tras.\n"
                            "vysledky: " +
                            x +
                            " je vstupní soubor; nepřepíšu ho.\n"
                            "vysledky: tras s chybou: 1; ve výsledcích jsou mezi nehodnocenými.\n");
  EXPECT_EQ(ReadFileBytes(x), text);
}

TEST_F(RunVysledkyTest, ARouteInWindows1250IsOneErrorAndIsScoredWithTheOption) {
  // "Jméno: Jana Šťastná" as a Czech Windows editor saves it.
  const std::string jana = Route("jana.trasa",
                                 "Jm\xE9no: Jana \x8A\x9D"
                                 "astn\xE1\r\nStart: 1\r\nOs: 2\r\n");
  EXPECT_EQ(Run({dir_.File("mapa.map"), jana, "-o", dir_.File("ven")}), kSomethingFailed);
  EXPECT_EQ(err_.str(), "vysledky: " + jana +
                            ", řádek 1, sloupec 3: Text není v kódování UTF-8 (nejspíš je v "
                            "kódování windows-1250); uložte soubor jako UTF-8, nebo ho načtěte s "
                            "volbou --encoding windows-1250.\n"
                            "vysledky: tras s chybou: 1; ve výsledcích jsou mezi nehodnocenými.\n");
  EXPECT_EQ(
      Run({dir_.File("mapa.map"), jana, "--encoding", "windows-1250", "-o", dir_.File("ven")}),
      kAllScored)
      << err_.str();
  // The standings come out in UTF-8 whatever the route's encoding was.
  EXPECT_NE(out_.str().find("Jana Šťastná"), std::string::npos) << out_.str();
}

// A route that cannot be read stops the run before anything is written.
TEST_F(RunVysledkyTest, AFifoAsARouteIsRefusedWithoutWaiting) {
  const std::string fifo = dir_.File("fronta.trasa");
  // Nobody opens the other end, so a plain blocking open for reading would hang here.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string eva = Route("eva.trasa", "Jméno: Eva\nStart: 4\nSp: 3\n");
  EXPECT_EQ(Run({dir_.File("mapa.map"), fifo, eva, "-o", dir_.File("ven")}), kSomethingFailed);
  EXPECT_NE(err_.str().find("vysledky: " + fifo + ": Je to roura (FIFO), ne soubor"),
            std::string::npos)
      << err_.str();
  EXPECT_EQ(out_.str(), "");
  EXPECT_FALSE(PathExists(dir_.File("ven/eva.jizdy.txt")));
}

TEST_F(RunVysledkyTest, UsageErrorsAndAMissingOutputFolder) {
  // A map without routes is a mistake in the command line and has its own code, apart from a run
  // that failed.
  EXPECT_EQ(Run({dir_.File("mapa.map")}), kUsageError);
  EXPECT_EQ(err_.str(),
            "vysledky: chybí trasy\n"
            "Použití: vysledky MAPA TRASA... [-o SLOŽKA] [--encoding KÓDOVÁNÍ]\n"
            "                  [--title TEXT] [--date TEXT] [--map-faults]\n");
  const std::string jana = Route("jana.trasa", "Jméno: Jana\nStart: 1\nOs: 2\n");
  EXPECT_EQ(Run({dir_.File("mapa.map"), jana, "-o", dir_.File("nic")}), kSomethingFailed);
  EXPECT_EQ(err_.str(),
            "vysledky: výstupní složka " + dir_.File("nic") + " neexistuje nebo to není složka.\n");
}

TEST_F(RunVysledkyTest, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
  const std::string jana = Route("jana.trasa", "Jméno: Jana\nStart: 1\nOs: 2\n");
  WriteFileBytes(dir_.File("ven/vysledky.html"), "old page");
  // A size limit lets the small files through and stops the page.
  const int status = rally::testing::RunInChild([&] {
    // The signal's default action would kill the process at the limit; ignored, the write fails
    // with an error that the program can report. Both settings hold for a whole process, so they
    // are made in a child and leave the other tests alone.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1000, 1000};
    // 90 and 91 tell a limit that was not set and an unexpected message apart from the program's
    // own code.
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 90;
    std::ostringstream out, err;
    const int code = RunVysledky({dir_.File("mapa.map"), jana, "-o", dir_.File("ven")}, out, err);
    const std::string expected = "vysledky: nelze zapsat " + dir_.File("ven/vysledky.html") +
                                 ": soubor by byl příliš velký.\n";
    // The child's streams are lost to the parent, so the message is compared here and only a
    // number goes back.
    return err.str() == expected ? code : 91;
  });
  EXPECT_EQ(status, kSomethingFailed);
  EXPECT_EQ(ReadFileBytes(dir_.File("ven/vysledky.html")), "old page");
  EXPECT_TRUE(PathExists(dir_.File("ven/vysledky.csv")));
}

TEST_F(RunVysledkyTest, StandardOutputThatCannotBeWrittenIsAFailure) {
  const std::string jana = Route("jana.trasa", "Jméno: Jana\nStart: 1\nOs: 2\n");
  std::ostringstream err;
  std::ostringstream broken;
  // With this bit set, everything written to the stream fails.
  broken.setstate(std::ios::badbit);
  EXPECT_EQ(RunVysledky({dir_.File("mapa.map"), jana, "-o", dir_.File("ven")}, broken, err),
            kSomethingFailed);
  EXPECT_EQ(err.str(), "vysledky: nelze zapsat pořadí na standardní výstup.\n");
}

}  // namespace
}  // namespace rally::vysledky
