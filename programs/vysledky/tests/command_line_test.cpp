/*
 * Checks the parser through its result alone, without touching files or folders. Accepted lines
 * are tested in both spellings, with the value joined and separate, and with options before,
 * between and after the operands. Rejected lines are compared with the full Czech message, so
 * changing a text or the order of the checks shows up here. One test ties the usage to the help,
 * which repeat the same options as separate strings.
 */
#include "programs/vysledky/command_line.h"

#include <gtest/gtest.h>

namespace rally::vysledky {
namespace {

TEST(CommandLine, TakesTheMapTheRoutesAndAnOutputFolderAnywhere) {
  const auto result = ParseCommandLine({"-o", "ven", "mapa.map", "a.trasa", "trasy/"});
  ASSERT_TRUE(result.Options) << result.Error;
  EXPECT_EQ(result.Options->MapFile, "mapa.map");
  EXPECT_EQ(result.Options->Routes, (std::vector<std::string>{"a.trasa", "trasy/"}));
  EXPECT_EQ(result.Options->OutputFolder, "ven");
  // "-oven" is "-o" with the folder "ven" attached, and after "--" even "-b.trasa" is a route, not
  // an unknown option.
  const auto joined = ParseCommandLine({"mapa.map", "a.trasa", "-oven", "--", "-b.trasa"});
  ASSERT_TRUE(joined.Options) << joined.Error;
  EXPECT_EQ(joined.Options->OutputFolder, "ven");
  EXPECT_EQ(joined.Options->Routes, (std::vector<std::string>{"a.trasa", "-b.trasa"}));
  EXPECT_EQ(ParseCommandLine({"mapa.map", "a.trasa"}).Options->OutputFolder, ".");
  EXPECT_EQ(ParseCommandLine({"mapa.map", "a.trasa"}).Options->RouteEncoding, std::nullopt);
}

TEST(CommandLine, TakesTheEncodingOfRouteFilesThatAreNotUtf8) {
  // The option stands first with a separate value, then last with a joined one; both names must
  // lead to the same encoding.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--encoding", "windows-1250", "mapa.map", "a.trasa"},
        std::vector<std::string>{"mapa.map", "a.trasa", "--encoding=CP1250"}}) {
    const auto result = ParseCommandLine(args);
    ASSERT_TRUE(result.Options) << result.Error;
    EXPECT_EQ(result.Options->RouteEncoding, routes::TextEncoding::Windows1250);
    EXPECT_EQ(result.Options->Routes, (std::vector<std::string>{"a.trasa"}));
  }
}

TEST(CommandLine, ThePageTakesATitleADateAndTheMapFaults) {
  // The title option stands before the map and the date between map and route, so a value taken
  // for an operand would shift the routes checked below.
  const auto given = ParseCommandLine(
      {"--title", "Jaro 2027", "mapa.map", "--date=1. 5. 2027", "a.trasa", "--map-faults"});
  ASSERT_TRUE(given.Options) << given.Error;
  EXPECT_EQ(given.Options->Page.Heading.Title, "Jaro 2027");
  EXPECT_EQ(given.Options->Page.Heading.Date, "1. 5. 2027");
  EXPECT_TRUE(given.Options->Page.MapFaults);
  EXPECT_EQ(given.Options->Routes, (std::vector<std::string>{"a.trasa"}));
  // A title may begin with a dash, and an empty date counts as given; an empty title is refused,
  // as the error cases show.
  const auto defaults = ParseCommandLine({"mapa.map", "a.trasa", "--title=-x", "--date", ""});
  ASSERT_TRUE(defaults.Options) << defaults.Error;
  EXPECT_EQ(defaults.Options->Page.Heading.Title, "-x");
  EXPECT_EQ(defaults.Options->Page.Heading.Date, "");
  EXPECT_FALSE(defaults.Options->Page.MapFaults);
  // Without --title the heading keeps the default that the help text promises.
  EXPECT_EQ(ParseCommandLine({"mapa.map", "a.trasa"}).Options->Page.Heading.Title, "Výsledky");
}

TEST(CommandLine, TheUsageLeadsTheHelpAndShowsEveryOption) {
  EXPECT_TRUE(kHelp.starts_with(kUsage));
  for (const std::string_view option :
       {"-o SLOŽKA", "--encoding KÓDOVÁNÍ", "--title TEXT", "--date TEXT", "--map-faults"}) {
    // The two leading spaces find the option's own line in the help. In the usage part a bracket
    // stands before each option, so a match there cannot hide a missing description.
    EXPECT_NE(kUsage.find(option), std::string_view::npos) << option;
    EXPECT_NE(kHelp.find("  " + std::string(option)), std::string_view::npos) << option;
  }
}

TEST(CommandLine, SaysWhatIsWrongInOneLine) {
  // Some cases depend on the order of checks: with --encoding given twice, "latin2" is never
  // looked up, because the repetition is noticed first. The escape byte after "-x" must come back
  // as the three bytes of U+FFFD, so that a raw control character never reaches the terminal.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, "chybí mapa a trasy"},
      {{"mapa.map"}, "chybí trasy"},
      {{"mapa.map", "a.trasa", "-o"}, "za -o chybí složka"},
      {{"mapa.map", "a.trasa", "-o", "x", "-o", "y"}, "výstupní složka je zadána dvakrát"},
      {{"mapa.map", "a.trasa", "-x\x1b"}, "neznámá volba -x\xEF\xBF\xBD"},
      {{"mapa.map", "a.trasa", "-o", ""}, "výstupní složka nemá jméno"},
      {{"mapa.map", "a.trasa", "--encoding"}, "za --encoding chybí kódování"},
      {{"mapa.map", "a.trasa", "--encoding=utf-16"},
       "neznámé kódování utf-16 (platí windows-1250 a iso-8859-2)"},
      {{"mapa.map", "a.trasa", "--encoding", "cp1250", "--encoding=latin2"},
       "kódování tras je zadáno dvakrát"},
      {{"mapa.map", "a.trasa", "--title"}, "za --title chybí text"},
      {{"mapa.map", "a.trasa", "--date=a", "--date", "b"}, "volba --date je zadána dvakrát"},
      {{"mapa.map", "a.trasa", "--title="}, "nadpis stránky (--title) je prázdný"},
      {{"mapa.map", "a.trasa", "--titles"}, "neznámá volba --titles"},
  };
  for (const auto& [args, error] : cases) {
    const auto result = ParseCommandLine(args);
    // An error must come without options, because the caller decides by their absence whether to
    // print the message.
    EXPECT_FALSE(result.Options);
    EXPECT_EQ(result.Error, error);
  }
}

}  // namespace
}  // namespace rally::vysledky
