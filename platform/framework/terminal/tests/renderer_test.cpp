#include "platform/framework/terminal/renderer.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <random>
#include <string>

#include "common/kamenicky.h"
#include "platform/terminal/colours.h"
#include "platform/terminal/testing/terminal_model.h"

namespace rally::ui {
namespace {

using term::testing::TerminalModel;

// A renderer that has shown one frame of grey-on-black blanks.
class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override { renderer.Render(screen); }

  TRenderer renderer;
  TScreenBuffer screen;
};

// The terminal shows every cell of the screen model in its colours, and its
// cursor where the model has it.
void ExpectShows(const TerminalModel& terminal, const TScreenBuffer& screen) {
  ASSERT_TRUE(terminal.Faults().empty()) << terminal.Faults().front();
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const TCell& cell = screen.At(x, y);
      const term::testing::ModelCell wanted{kKamenickyGlyphs[cell.Char],
                                            term::SgrForeground(cell.Attr & 0x0F),
                                            term::SgrBackground((cell.Attr >> 4) & 0x07)};
      ASSERT_EQ(terminal.At(x, y), wanted) << "cell " << x << "," << y;
    }
  }
  ASSERT_EQ(terminal.CursorVisible(), screen.Cursor.Visible);
  if (screen.Cursor.Visible) {
    EXPECT_EQ(terminal.CursorX(), screen.Cursor.Where.X);
    EXPECT_EQ(terminal.CursorY(), screen.Cursor.Where.Y);
    EXPECT_EQ(terminal.CursorShape(), screen.Cursor.Block ? 2 : 4);
  }
}

TEST_F(RendererTest, FirstFrameWritesEveryCellThenNothingWhileUnchanged) {
  TRenderer fresh;
  const std::string first = fresh.Render(screen);
  EXPECT_EQ(fresh.LastFrame().CellsWritten, kScreenWidth * kScreenHeight);
  EXPECT_EQ(first.rfind("\x1b[H\x1b[37;40m ", 0), 0u) << first.substr(0, 20);
  EXPECT_NE(first.find("\x1b[?25l"), std::string::npos);  // no view asked for the cursor

  EXPECT_EQ(fresh.Render(screen), "");
  EXPECT_EQ(fresh.LastFrame().Bytes, 0u);
  EXPECT_EQ(fresh.LastFrame().CellsSkipped, kScreenWidth * kScreenHeight);
  EXPECT_EQ(fresh.TotalBytes(), first.size());
}

TEST(RendererColourTest, OneChangedCellCostsAMoveTheColourThatDiffersAndTheCharacter) {
  struct Case {
    const char* Name;
    int X, Y;
    std::uint8_t Char, Attr;
    const char* Bytes;
  };
  // From the first frame's end: the last column of the last row, grey on black.
  const Case cases[] = {
      {"same colour", 10, 5, 'x', 0x07, "\x1b[6;11Hx"},
      {"new text colour", 10, 6, 'y', 0x0E, "\x1b[7;11H\x1b[93my"},
      {"new background", 0, 0, 'z', 0x17, "\x1b[H\x1b[44mz"},
      {"both colours, in the row of the cursor", 79, 24, 'w', 0x70, "\x1b[80G\x1b[30;47mw"},
      {"a control byte shows as its glyph", 3, 2, 0x1B, 0x07, "\x1b[3;4H\xe2\x86\x90"},
      {"a blank bit of the background alone changes nothing", 3, 2, ' ', 0x87, ""},
      {"0x00 shows as the space does", 3, 2, 0x00, 0x07, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TScreenBuffer screen;
    TRenderer renderer;
    renderer.Render(screen);
    screen.At(c.X, c.Y) = {c.Char, c.Attr};
    EXPECT_EQ(renderer.Render(screen), c.Bytes);
    EXPECT_EQ(renderer.LastFrame().CellsWritten, *c.Bytes != '\0' ? 1 : 0);
  }
}

TEST_F(RendererTest, ReachesEachChangedCellTheShortestWay) {
  screen.At(5, 3).Char = 'a';
  screen.At(6, 3).Char = 'b';   // follows: no move
  screen.At(8, 3).Char = 'c';   // the blank between is written again
  screen.At(30, 3).Char = 'd';  // the column
  screen.At(2, 7).Char = 'e';   // another row
  screen.At(2, 8).Char = 'f';   // the next row: down and back
  EXPECT_EQ(renderer.Render(screen), "\x1b[4;6Hab c\x1b[31Gd\x1b[8;3He\x1b[B\bf");
}

TEST_F(RendererTest, EditsInAnInputLineCostAFewBytes) {
  // "ab" in white on blue, the cursor after it.
  for (int x = 10; x < 20; ++x) screen.At(x, 5) = {' ', 0x1F};
  screen.At(10, 5).Char = 'a';
  screen.At(11, 5).Char = 'b';
  screen.Cursor = {true, false, {12, 5}};
  renderer.Render(screen);

  screen.At(12, 5).Char = 'c';
  screen.Cursor.Where.X = 13;
  EXPECT_EQ(renderer.Render(screen), "c");

  screen.At(12, 5).Char = ' ';  // Backspace
  screen.Cursor.Where.X = 12;
  EXPECT_EQ(renderer.Render(screen), "\b \b");
}

TEST_F(RendererTest, CursorShownWhereAViewAsksWithTheShapeOfItsMode) {
  screen.Cursor = {true, false, {3, 4}};
  EXPECT_EQ(renderer.Render(screen), "\x1b[5;4H\x1b[4 q\x1b[?25h");
  screen.Cursor.Block = true;  // overwrite mode
  EXPECT_EQ(renderer.Render(screen), "\x1b[2 q");

  // Writing a cell moves the terminal's cursor: it is put back, once.
  screen.At(0, 0).Char = 'q';
  EXPECT_EQ(renderer.Render(screen), "\x1b[Hq\x1b[5;4H");

  screen.Cursor.Visible = false;
  EXPECT_EQ(renderer.Render(screen), "\x1b[?25l");
}

TEST_F(RendererTest, InvalidateDrawsEverythingAgain) {
  renderer.Invalidate();
  const std::string again = renderer.Render(screen);
  EXPECT_EQ(renderer.LastFrame().CellsWritten, kScreenWidth * kScreenHeight);
  EXPECT_EQ(again.rfind("\x1b[H\x1b[37;40m", 0), 0u);
  EXPECT_EQ(renderer.Render(screen), "");
}

// Random changes, the last column and row among them, replayed on a strict
// terminal: after every frame it shows exactly the screen model.
TEST(RendererReplayTest, EveryFrameLeavesTheTerminalShowingTheScreen) {
  std::mt19937 random(20);
  const std::uint8_t chars[] = {' ', 0x00, 'a', 'Z', 0xA0, 0xB0, 0xCD, 0x1B, 0xFF};
  const std::uint8_t attrs[] = {0x07, 0x87, 0x1F, 0x17, 0x70, 0x4E, 0x2F, 0x0F};
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto cell = [&] { return TCell{chars[pick(std::size(chars))], attrs[pick(std::size(attrs))]}; };

  TScreenBuffer screen;
  TRenderer renderer;
  TerminalModel terminal;
  terminal.Feed("\x1b[0m\x1b[2J");
  for (int frame = 0; frame < 400; ++frame) {
    SCOPED_TRACE(frame);
    if (pick(50) == 0) {  // as after a resize
      renderer.Invalidate();
      terminal.Feed("\x1b[0m\x1b[2J");
    }
    for (int change = pick(4); change >= 0; --change) {
      const int x = pick(2) ? pick(kScreenWidth) : kScreenWidth - 1 - pick(3);
      const int y = pick(2) ? pick(kScreenHeight) : kScreenHeight - 1 - pick(2);
      const int width = 1 + pick(kScreenWidth - x),
                height = pick(4) ? 1 : 1 + pick(kScreenHeight - y);
      const TCell fill = cell();
      for (int dy = 0; dy < height; ++dy)
        for (int dx = 0; dx < width; dx += 1 + pick(3))
          screen.At(x + dx, y + dy) = pick(3) ? fill : cell();
    }
    if (pick(3) == 0) {
      screen.Cursor = {pick(4) != 0,
                       pick(2) == 0,
                       {pick(2) ? pick(kScreenWidth) : kScreenWidth - 1, pick(kScreenHeight)}};
    }
    terminal.Feed(renderer.Render(screen));
    ExpectShows(terminal, screen);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// The renderer steps the cursor one column a glyph.
TEST(RendererGlyphTest, EveryGlyphFillsOneCell) {
  locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  ASSERT_NE(utf8, static_cast<locale_t>(0));
  const locale_t previous = ::uselocale(utf8);
  for (int b = 0; b < 256; ++b) {
    EXPECT_EQ(::wcwidth(static_cast<wchar_t>(kKamenickyGlyphs[b])), 1) << "byte " << b;
  }
  ::uselocale(previous);
  ::freelocale(utf8);
}

}  // namespace
}  // namespace rally::ui
