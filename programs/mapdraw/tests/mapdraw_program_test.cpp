// The real mapdraw binary: its command line, the picture's way out, the
// faults on standard error, exit statuses.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/tests/test_support.h"

namespace rally {
namespace {

using testing::MakeStation;
using testing::MakeTable;
using testing::RunProgram;
using testing::TempDir;

// Direction slots counted from 1 in the order S SV V JV J JZ Z SZ: V is third, Z seventh.
constexpr std::size_t V = 3, Z = 7;
// Written out instead of taken from the program's header, so a change of the usage shows up as a
// failing test.
constexpr const char* kUsage = "Použití: mapdraw MAPA [-o SOUBOR.svg] [--route TRASA...]\n";

// Runs the binary inside the temporary folder, so the tests can use plain relative names and the
// messages repeat them as given.
testing::CommandResult Mapdraw(const TempDir& dir, const std::vector<std::string>& args,
                               const testing::RunOptions& options = {}) {
  return RunProgram(MAPDRAW_PATH, dir.Path(), "", options, args);
}

// Two stations linked to each other, A by V and B by Z. The sound map says 12 km at both ends; the
// faulty one says 13 at B, which gives exactly one fault.
void WriteMap(const TempDir& dir, const std::string& name, bool faulty = false) {
  testing::WriteFileBytes(
      dir.File(name),
      testing::MapFileBytes(
          MakeTable({MakeStation("A", {{V, 2, 12}}),
                     MakeStation("B", {{Z, 1, static_cast<std::uint8_t>(faulty ? 13 : 12)}})})));
}

TEST(MapdrawProgramTest, WrongCommandLinesGetAReasonAndTheUsage) {
  TempDir dir;
  WriteMap(dir, "a.map");
  struct Case {
    std::vector<std::string> Args;
    const char* Reason;
  };
  // `--help` beside another argument is expected to reach the parser and be refused there; alone
  // it is answered with status 0, as checked below.
  const Case cases[] = {
      {{}, "chybí název mapy"},
      {{"-x", "a.map"}, "neznámá volba -x"},
      {{"a.map", "-o"}, "za volbou -o chybí název souboru"},
      {{"a.map", "-o", "1.svg", "-o", "2.svg"}, "volba -o je uvedena dvakrát"},
      {{"a.map", "b.map"}, "mapa může být jen jedna, navíc je uvedeno b.map"},
      {{"--help", "a.map"}, "neznámá volba --help"},
      {{"a.map", "--encoding"}, "za volbou --encoding chybí kódování"},
      {{"a.map", "--encoding", "koi8"}, "neznámé kódování koi8 (platí windows-1250 a iso-8859-2)"},
  };
  for (const Case& c : cases) {
    const auto run = Mapdraw(dir, c.Args);
    EXPECT_EQ(run.ExitStatus, 2) << c.Reason;
    // The whole error output is compared, so nothing may come before the reason or after the
    // usage.
    EXPECT_EQ(run.Err, std::string("mapdraw: ") + c.Reason + "\n" + kUsage);
    EXPECT_EQ(run.Out, "") << c.Reason;
  }
  const auto help = Mapdraw(dir, {"--help"});
  EXPECT_EQ(help.ExitStatus, 0);
  // rfind from position 0 can match only at the start, so this asks whether the help begins with
  // the usage.
  EXPECT_EQ(help.Out.rfind(kUsage, 0), 0u);
}

TEST(MapdrawProgramTest, PictureToStandardOutputOrAFileFaultsToStandardError) {
  TempDir dir;
  WriteMap(dir, "a.map", true);
  const auto out = Mapdraw(dir, {"a.map"});
  EXPECT_EQ(out.ExitStatus, 0);
  EXPECT_EQ(out.Out.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
  // The fault names both ends with their own distances, 12 and 13 km, yet the status above is 0: a
  // faulty map is still drawn.
  EXPECT_EQ(out.Err,
            "Chyby mapy (1):\n"
            "1 A – 2 B: spoj má dvě délky (1 uvádí 2 na V, 12 km; 2 uvádí 1 na Z, 13 km)\n");

  // Putting -o before the map also shows that the order of the two is free.
  const auto dash = Mapdraw(dir, {"-o", "-", "a.map"});
  EXPECT_EQ(dash.Out, out.Out);

  const auto file = Mapdraw(dir, {"a.map", "-o", "a.svg"});
  EXPECT_EQ(file.ExitStatus, 0);
  EXPECT_EQ(file.Out, "");
  EXPECT_EQ(file.Err, out.Err);
  // The file must hold the same bytes as standard output, so the way out has no effect on the
  // picture.
  EXPECT_EQ(testing::ReadFileBytes(dir.File("a.svg")), out.Out);
}

TEST(MapdrawProgramTest, RoutesAreDrawnAndAFaultyOneIsListed) {
  TempDir dir;
  WriteMap(dir, "a.map");
  // There by Os and back by Sp, so that two train classes, and with them two colours, appear in
  // one picture.
  testing::WriteFileBytes(dir.File("jana.trasa"), "Jméno: Jana\nStart: A\nOs: B\nSp: A\n");
  testing::WriteFileBytes(dir.File("petr.trasa"), "Jméno: Petr\nStart: A\nR: Brno\n");
  const auto good = Mapdraw(dir, {"a.map", "--route", "jana.trasa", "-o", "a.svg"});
  EXPECT_EQ(good.ExitStatus, 0) << good.Err;
  EXPECT_EQ(good.Err, "");
  const std::string svg = testing::ReadFileBytes(dir.File("a.svg"));
  EXPECT_NE(svg.find("<title>Jana</title>"), std::string::npos);
  EXPECT_NE(svg.find("stroke=\"#000000\"/>"), std::string::npos);  // Os
  EXPECT_NE(svg.find("stroke=\"#0000AA\"/>"), std::string::npos);  // Sp

  // The good route is drawn, the faulty one listed; the run says it failed.
  const auto mixed = Mapdraw(dir, {"a.map", "--route", "petr.trasa", "jana.trasa"});
  // The faulty route is given first, so the good one is drawn only if reading goes on after an
  // error.
  EXPECT_EQ(mixed.ExitStatus, 1);
  EXPECT_NE(mixed.Out.find("<title>Jana</title>"), std::string::npos);
  EXPECT_EQ(mixed.Out.find("Petr"), std::string::npos);
  // Matched up to the line number; the rest of the reason may change without breaking this test.
  EXPECT_NE(mixed.Err.find("mapdraw: petr.trasa, řádek 3"), std::string::npos) << mixed.Err;
  EXPECT_NE(mixed.Err.find("mapdraw: tras s chybou: 1; v obrázku nejsou.\n"), std::string::npos);

  // A route saved in windows-1250 ("Jméno: Jana Šťastná"): one error, or drawn with the option.
  testing::WriteFileBytes(dir.File("sarka.trasa"),
                          "Jm\xE9no: Jana \x8A\x9D"
                          "astn\xE1\nStart: A\nOs: B\n");
  // Byte E9 follows "Jm", hence column 3 in the message. The literal above is split after \x9D
  // because a hex escape takes in the hex digits that follow it, and the next letter is an a.
  const auto encoded = Mapdraw(dir, {"a.map", "--route", "sarka.trasa"});
  EXPECT_EQ(encoded.ExitStatus, 1);
  EXPECT_NE(encoded.Err.find("mapdraw: sarka.trasa, řádek 1, sloupec 3: Text není v kódování "
                             "UTF-8 (nejspíš je v kódování windows-1250)"),
            std::string::npos)
      << encoded.Err;
  // cp1250 is taken as another name for windows-1250, though the help does not list it. The title
  // must come out in UTF-8.
  const auto decoded = Mapdraw(dir, {"a.map", "--route", "sarka.trasa", "--encoding", "cp1250"});
  EXPECT_EQ(decoded.ExitStatus, 0) << decoded.Err;
  EXPECT_NE(decoded.Out.find("<title>Jana Šťastná</title>"), std::string::npos);

  // -o ends the list of routes before it has a file, which is a usage error and not an empty list.
  const auto none = Mapdraw(dir, {"a.map", "--route", "-o", "a.svg"});
  EXPECT_EQ(none.ExitStatus, 2);
  EXPECT_EQ(none.Err, std::string("mapdraw: za volbou --route chybí soubor s trasou\n") + kUsage);
}

TEST(MapdrawProgramTest, NeverWritesOverItsInputs) {
  TempDir dir;
  WriteMap(dir, "a.map");
  const std::string map = testing::ReadFileBytes(dir.File("a.map"));
  testing::WriteFileBytes(dir.File("jana.trasa"), "Jméno: Jana\nStart: A\nOs: B\n");
  // The second input is spelled differently after --route and after -o, so comparing the names as
  // text would miss that they are one file. The message repeats the spelling given to -o.
  for (const char* input : {"a.map", "./jana.trasa"}) {
    const auto run = Mapdraw(dir, {"a.map", "--route", "jana.trasa", "-o", input});
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_EQ(run.Err, std::string("mapdraw: ") + input + " je vstupní soubor; nepřepíšu ho.\n");
  }
  EXPECT_EQ(testing::ReadFileBytes(dir.File("a.map")), map);
}

TEST(MapdrawProgramTest, AMapThatCannotBeOpenedOrPlainlyIsNoneIsRefused) {
  TempDir dir;
  testing::WriteFileBytes(dir.File("jana.trasa"), "Jméno: Jana\nStart: A\nOs: B\n");
  // 64 bytes are exactly one record, so the size is accepted and the content must give the file
  // away: a length byte of 'r' is 114, far over the 20 characters a name may have.
  testing::WriteFileBytes(dir.File("passwd"), std::string(64, 'r'));
  // The hint is expected for the .trasa file alone; the other refusals end after their own line.
  const std::string swapped =
      "mapdraw: mapa se uvádí jako první, trasy za volbou --route: mapdraw MAPA [-o SOUBOR.svg] "
      "[--route TRASA...]\n";
  struct Case {
    std::string Map;
    std::string Err;
  };
  // The route's 28 bytes are 13 + 9 + 6 for its three lines, with é counted as two. That is no
  // multiple of 64, so the size alone refuses it.
  const Case cases[] = {
      {"missing.map", "mapdraw: mapu missing.map nelze otevřít: soubor nebo adresář neexistuje.\n"},
      {"no/such.map", "mapdraw: mapu no/such.map nelze otevřít: soubor nebo adresář neexistuje.\n"},
      {".", "mapdraw: mapu . nelze otevřít: je to adresář.\n"},
      {"passwd",
       "mapdraw: passwd: to není mapa: žádný z jejích 1 záznamů nemůže být stanicí (jméno o 1 až "
       "20 "
       "znacích).\n"},
      {"jana.trasa",
       "mapdraw: jana.trasa: to není mapa: její velikost 28 B není násobkem 64 B, délky záznamu "
       "stanice.\n" +
           swapped},
  };
  for (const Case& c : cases) {
    const auto run = Mapdraw(dir, {c.Map, "-o", "a.svg"});
    EXPECT_EQ(run.ExitStatus, 1) << c.Map;
    EXPECT_EQ(run.Err, c.Err);
    // A refused map must not leave an output file behind, not even an empty one.
    EXPECT_FALSE(testing::PathExists(dir.File("a.svg"))) << c.Map;
  }
}

// A pipe's opening would wait for a writer for ever: `timeout` fails the
// run that does.
TEST(MapdrawProgramTest, APipeOrADeviceAsTheMapIsRefusedWithoutWaiting) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("fronta.map").c_str(), 0600), 0);
  for (const char* map : {"fronta.map", "/dev/null"}) {
    // After 20 seconds timeout ends the program and exits with 124, so a run that hangs fails the
    // status check below.
    const auto run = RunProgram("/usr/bin/timeout", dir.Path(), "", {},
                                {"20", MAPDRAW_PATH, map, "-o", "a.svg"});
    EXPECT_EQ(run.ExitStatus, 1) << map;
    EXPECT_EQ(run.Err, std::string("mapdraw: mapa ") + map +
                           " není obyčejný soubor (je to roura, zařízení nebo socket); mapa se "
                           "čte jen ze souboru.\n");
    EXPECT_FALSE(testing::PathExists(dir.File("a.svg"))) << map;
  }
}

// The picture goes into a new file of the runner's at the name: a link
// there (another user's) is replaced, its target left alone; a pipe there
// is refused at once instead of waiting for a reader.
TEST(MapdrawProgramTest, ThePictureNeverGoesThroughALinkOrIntoAPipe) {
  TempDir dir;
  WriteMap(dir, "a.map");
  // The target is made writable for everyone, so its unchanged text cannot be put down to a
  // refused write.
  testing::WriteFileBytes(dir.File("theirs.txt"), "theirs");
  ::chmod(dir.File("theirs.txt").c_str(), 0666);
  // A shared folder, where the test runs as root another user plants the link.
  ::mkdir(dir.File("shared").c_str(), 0777);
  // The umask cuts the mode given to mkdir, so it is set again here, with the sticky bit of a
  // shared folder.
  ASSERT_EQ(::chmod(dir.File("shared").c_str(), 01777), 0);
  // A link's target is resolved from the link's own folder, hence the "../" to reach theirs.txt
  // from shared.
  const auto planted = RunProgram("/bin/ln", dir.Path(), "", {.Unprivileged = true},
                                  {"-s", "../theirs.txt", "shared/a.svg"});
  ASSERT_EQ(planted.ExitStatus, 0) << planted.Err;
  const auto linked = Mapdraw(dir, {"a.map", "-o", "shared/a.svg"});
  EXPECT_EQ(linked.ExitStatus, 0) << linked.Err;
  EXPECT_EQ(testing::ReadFileBytes(dir.File("theirs.txt")), "theirs");
  struct stat st;
  // lstat looks at the name itself. stat would follow a link left in place and report theirs.txt,
  // a regular file too, so the check would pass wrongly.
  ASSERT_EQ(::lstat(dir.File("shared/a.svg").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_uid, ::geteuid());

  // No reader is ever started on this pipe, so opening it for writing in the usual way would
  // block.
  ASSERT_EQ(::mkfifo(dir.File("pipe.svg").c_str(), 0666), 0);
  const auto pipe = Mapdraw(dir, {"a.map", "-o", "pipe.svg"});
  EXPECT_EQ(pipe.ExitStatus, 1);
  EXPECT_EQ(pipe.Err,
            "mapdraw: pipe.svg není obyčejný soubor (je to roura, zařízení nebo socket); nezapíšu "
            "do něj.\n");
}

TEST(MapdrawProgramTest, AFaultListThatCannotBeWrittenFailsTheRun) {
  TempDir dir;
  WriteMap(dir, "a.map", true);
  // Writes to /dev/full fail for lack of space. With exec the shell becomes mapdraw, so the status
  // is the program's own; the picture goes to a file and plays no part in the failure.
  const auto full =
      RunProgram("/bin/sh", dir.Path(), "", {},
                 {"-c", std::string("exec ") + MAPDRAW_PATH + " a.map -o a.svg 2>/dev/full"});
  EXPECT_EQ(full.ExitStatus, 1);
  WriteMap(dir, "b.map");
  const auto none =
      RunProgram("/bin/sh", dir.Path(), "", {},
                 {"-c", std::string("exec ") + MAPDRAW_PATH + " b.map -o b.svg 2>/dev/full"});
  EXPECT_EQ(none.ExitStatus, 0);  // nothing to list
}

TEST(MapdrawProgramTest, AFailedWriteSaysWhyAndLeavesTheOldFile) {
  TempDir dir;
  WriteMap(dir, "a.map");
  testing::WriteFileBytes(dir.File("old.svg"), "old");
  // The picture fails on standard output while standard error still works, so the reason can be
  // read.
  const auto full = Mapdraw(dir, {"a.map"}, {.StdoutPath = "/dev/full"});
  EXPECT_EQ(full.ExitStatus, 1);
  EXPECT_EQ(full.Err, "mapdraw: nelze zapsat obrázek na standardní výstup\n");

  const auto noFolder = Mapdraw(dir, {"a.map", "-o", "no/such.svg"});
  EXPECT_EQ(noFolder.ExitStatus, 1);
  // Just the start is compared, because the system's own reason follows it.
  EXPECT_EQ(noFolder.Err.rfind("mapdraw: nelze zapsat no/such.svg: ", 0), 0u) << noFolder.Err;

  // Under a file size limit of 1 KiB the picture does not fit.
  const auto limited =
      RunProgram("/bin/sh", dir.Path(), "", {},
                 {"-c", std::string("ulimit -f 1 && exec ") + MAPDRAW_PATH + " a.map -o old.svg"});
  // Status 1 with a message needs the program to outlive the limit: main ignores SIGXFSZ, whose
  // default action would kill it before it could say anything.
  EXPECT_EQ(limited.ExitStatus, 1);
  EXPECT_EQ(limited.Err.rfind("mapdraw: nelze zapsat old.svg: ", 0), 0u) << limited.Err;
  // The old picture must survive whole, so a failed write may not have cut or partly replaced it.
  EXPECT_EQ(testing::ReadFileBytes(dir.File("old.svg")), "old");
}

}  // namespace
}  // namespace rally
