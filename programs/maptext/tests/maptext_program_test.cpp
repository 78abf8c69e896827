// The real maptext binary: build, dump and their failures.
#include <gtest/gtest.h>

#include "common/tests/test_support.h"
#include "common/utf8.h"

namespace rally {
namespace {

using testing::ReadFileBytes;
using testing::RunProgram;
using testing::TempDir;
using testing::WriteFileBytes;

// Goes from text to binary map and back to text through the files on disk, with each step a
// separate run of the program.
TEST(MaptextProgramTest, BuildsAndDumpsAMap) {
  TempDir dir;
  WriteFileBytes(dir.File("map.txt"), "1 \"Kolín\" \"KO\" V=2/12\n2 \"Pečky\" \"\" Z=1/12\n");
  const auto build = RunProgram(MAPTEXT_PATH, dir.Path(), "", {}, {"build", "map.txt", "map"});
  EXPECT_EQ(build.ExitStatus, 0) << build.Err;
  const std::string map = ReadFileBytes(dir.File("map"));
  // Two stations of 64 bytes each, with nothing before or after them.
  ASSERT_EQ(map.size(), 128u);
  // A record opens with the length byte of the name, 5 for "Kolín", followed by its characters in
  // Kamenický, where í is the single byte 0xA1.
  EXPECT_EQ(map.substr(0, 6), "\x05Kol\xA1n");

  const auto dump = RunProgram(MAPTEXT_PATH, dir.Path(), "", {}, {"dump", "map"});
  EXPECT_EQ(dump.ExitStatus, 0);
  // The leading line end ties the match to the start of a line behind the dump's comment lines.
  // "Kolín" in quotes takes 7 of 23 columns, so 16 blanks of padding and one separator follow.
  EXPECT_NE(dump.Out.find("\n1 \"Kolín\"                 \"KO\"        V=2/12\n2 \"Pečky\""),
            std::string::npos)
      << dump.Out;
}

TEST(MaptextProgramTest, ShowsAKamenickyTextFileAsUtf8) {
  TempDir dir;
  WriteFileBytes(dir.File("stanice.txt"), "  5 Kol\xA1n\r\n  4 Pe\x87ky\r\n");
  const auto text = RunProgram(MAPTEXT_PATH, dir.Path(), "", {}, {"text", "stanice.txt"});
  EXPECT_EQ(text.ExitStatus, 0) << text.Err;
  EXPECT_EQ(text.Out, "  5 Kolín\n  4 Pečky\n");

  // An unreadable file gives status 1, while a wrong command line gives 2; the tests below keep
  // the two apart.
  const auto missing = RunProgram(MAPTEXT_PATH, dir.Path(), "", {}, {"text", "none"});
  EXPECT_EQ(missing.ExitStatus, 1);
  EXPECT_EQ(missing.Err, "maptext: nelze přečíst none: soubor nebo adresář neexistuje\n");
}

TEST(MaptextProgramTest, FailuresAreReportedInCzech) {
  TempDir dir;
  WriteFileBytes(dir.File("bad.txt"), "1 \"A\" \"\"\n\n3 \"C\" \"\"\n");
  WriteFileBytes(dir.File("map"), "old");
  const auto bad = RunProgram(MAPTEXT_PATH, dir.Path(), "", {}, {"build", "bad.txt", "map"});
  EXPECT_EQ(bad.ExitStatus, 1);
  EXPECT_EQ(bad.Err, "maptext: bad.txt, řádek 3: čekám stanici číslo 2, ne 3\n");
  // A failed build must leave an existing map as it was, so the output may be touched only after
  // the whole text has been read without a fault.
  EXPECT_EQ(ReadFileBytes(dir.File("map")), "old");

  const auto missing = RunProgram(MAPTEXT_PATH, dir.Path(), "", {}, {"dump", "none"});
  EXPECT_EQ(missing.ExitStatus, 1);
  EXPECT_EQ(missing.Err, "maptext: nelze otevřít none: soubor nebo adresář neexistuje\n");

  // A directory as input has to fail with its own message and not pass for an empty text, which
  // would be a valid map of no stations.
  const auto folder = RunProgram(MAPTEXT_PATH, dir.Path(), "", {}, {"build", ".", "map"});
  EXPECT_EQ(folder.ExitStatus, 1);
  EXPECT_EQ(folder.Err, "maptext: nelze přečíst .: je to adresář\n");

  EXPECT_EQ(RunProgram(MAPTEXT_PATH, dir.Path(), "", {}, {"dump"}).ExitStatus, 2);
}

// A wrong command line: the usage on standard error and status 2, after a
// line naming an unknown option; --help gives the same usage on standard
// output, with status 0.
TEST(MaptextProgramTest, AWrongCommandLineGetsTheUsage) {
  TempDir dir;
  const std::string usageStart = "Použití: maptext dump MAPA\n";
  // The option holds an ESC byte, which the message has to show as \e instead of sending it to the
  // terminal.
  const auto unknown = RunProgram(MAPTEXT_PATH, dir.Path(), "", {}, {"--mapa\x1b[2J"});
  EXPECT_EQ(unknown.ExitStatus, 2);
  EXPECT_EQ(unknown.Out, "");
  EXPECT_TRUE(unknown.Err.starts_with("maptext: neznámá volba --mapa\\e[2J\n" + usageStart))
      << unknown.Err;

  const auto missing = RunProgram(MAPTEXT_PATH, dir.Path(), "", {}, {"build", "map.txt"});
  EXPECT_EQ(missing.ExitStatus, 2);
  EXPECT_TRUE(missing.Err.starts_with(usageStart)) << missing.Err;

  const auto help = RunProgram(MAPTEXT_PATH, dir.Path(), "", {}, {"--help"});
  EXPECT_EQ(help.ExitStatus, 0);
  EXPECT_TRUE(help.Out.starts_with(usageStart)) << help.Out;
  EXPECT_NE(help.Out.find("maptext --version"), std::string::npos);
  EXPECT_EQ(help.Err, "");
}

TEST(MaptextProgramTest, MessagesHoldNoBytesOfTheFileThatATerminalWouldAct) {
  // A byte that is not UTF-8, and two terminal sequences that begin with ESC, the second ending in
  // the control byte BEL.
  const std::string items[] = {"V=2/\xFF", "\x1B[7m", "\x1B]0;title\x07"};
  for (const std::string& item : items) {
    TempDir dir;
    WriteFileBytes(dir.File("bad.txt"), "1 \"A\" \"\"\n2 \"B\" \"\" " + item + "\n");
    const auto bad = RunProgram(MAPTEXT_PATH, dir.Path(), "", {}, {"build", "bad.txt", "map"});
    EXPECT_EQ(bad.ExitStatus, 1);
    // These two checks are fatal because the loop below relies on them: the final line end is
    // itself a control character and is cut off before the message is examined.
    ASSERT_TRUE(bad.Err.starts_with("maptext: bad.txt, řádek 2: ")) << bad.Err;
    ASSERT_TRUE(bad.Err.ends_with("\n"));
    std::string_view message(bad.Err);
    message.remove_suffix(1);
    while (!message.empty()) {
      const Utf8Char c = DecodeUtf8(message);
      ASSERT_EQ(c.What, Utf8Char::Kind::Character) << bad.Err;
      // Covers the control characters below 0x20, DEL, and U+0080 to U+009F, which are well-formed
      // UTF-8 and so pass the check above.
      EXPECT_FALSE(c.Code < 0x20 || (c.Code >= 0x7F && c.Code <= 0x9F)) << bad.Err;
      message.remove_prefix(c.Length);
    }
  }
}

}  // namespace
}  // namespace rally
