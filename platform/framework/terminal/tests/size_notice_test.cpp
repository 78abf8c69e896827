/*
 * Checks when a terminal is too small for the 80 by 25 screen, and the wording, fit and exact
 * bytes of the notice shown instead.
 */
#include "platform/framework/terminal/size_notice.h"

#include <gtest/gtest.h>

namespace rally::ui {
namespace {

// Counts code points by skipping UTF-8 continuation bytes (10xxxxxx): "á" is 0xC3 0xA1, of which
// only 0xC3 counts. The byte length would overstate the width of accented text.
std::size_t Characters(const std::string& utf8) {
  std::size_t n = 0;
  for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

TEST(SizeNotice, OnlyATerminalOfAtLeast80By25HoldsTheScreen) {
  EXPECT_TRUE(ScreenFits({80, 25}));
  EXPECT_TRUE(ScreenFits({200, 60}));
  EXPECT_FALSE(ScreenFits({79, 25}));
  EXPECT_FALSE(ScreenFits({80, 24}));
}

TEST(SizeNotice, SaysWhatIsNeededAndFitsTheWindow) {
  const auto lines = SizeNoticeLines({60, 20});
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Okno terminálu je příliš malé (60 x 20).");
  EXPECT_EQ(lines[1], "Potřebuji nejméně 80 x 25 znaků.");
  EXPECT_EQ(lines[2], "Zvětšete okno, obrazovka se vrátí sama.");

  for (const term::TerminalSize size : {term::TerminalSize{14, 4}, {5, 2}, {1, 1}}) {
    const auto narrow = SizeNoticeLines(size);
    EXPECT_LE(narrow.size(), static_cast<std::size_t>(size.Rows));
    EXPECT_FALSE(narrow.empty());
    for (const auto& line : narrow) EXPECT_LE(Characters(line), size.Columns) << line;
  }
  EXPECT_EQ(SizeNoticeLines({14, 4})[0], "Okno terminálu");
}

TEST(SizeNotice, FrameClearsAndWritesTheLinesFromTheTop) {
  // No line break follows the last line that fits: on the bottom row it would scroll the first one
  // away.
  EXPECT_EQ(SizeNoticeFrame({40, 2}),
            "\x1b[0m\x1b[?25l\x1b[2J\x1b[HOkno terminálu je příliš malé (40 x 2).\r\n"
            "Potřebuji nejméně 80 x 25 znaků.");
}

}  // namespace
}  // namespace rally::ui
