/*
 * Pins the exact bytes a renderer returns for a screen buffer: the whole grid on a first or
 * invalidated frame, then only changed cells with the cursor moves and colours they need. The
 * fixture has already shown one blank frame, so a later Render in a test yields just the
 * difference from what was shown last. Tests change the shared screen and render again, so an
 * expected string depends on the renders before it.
 */
#include "platform/framework/terminal/renderer.h"

#include <gtest/gtest.h>

#include <string>

namespace rally::ui {
namespace {

// A renderer that has shown one frame of grey-on-black blanks.
class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override { renderer.Render(screen); }

  TRenderer renderer;
  TScreenBuffer screen;
};

TEST_F(RendererTest, FirstFrameWritesEveryCellThenNothingWhileUnchanged) {
  TRenderer fresh;
  const std::string first = fresh.Render(screen);
  EXPECT_EQ(fresh.LastFrame().CellsWritten, kScreenWidth * kScreenHeight);
  // rfind with position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(first.rfind("\x1b[1;1H\x1b[37;40m ", 0), 0u) << first.substr(0, 20);
  EXPECT_NE(first.find("\x1b[?25l"), std::string::npos);  // no view asked for the cursor

  EXPECT_EQ(fresh.Render(screen), "");
  EXPECT_EQ(fresh.LastFrame().Bytes, 0u);
  EXPECT_EQ(fresh.LastFrame().CellsSkipped, kScreenWidth * kScreenHeight);
  EXPECT_EQ(fresh.TotalBytes(), first.size());
}

TEST_F(RendererTest, OneChangedCellCostsAMoveAColourIfNeededAndTheCharacter) {
  struct Case {
    const char* Name;
    int X, Y;
    std::uint8_t Char, Attr;
    const char* Bytes;
  };
  // The cases share one renderer, so their order matters: each starts with the colours the one
  // before left. After 0x0E the text is already 93, so 0x1E sends only the background 44, and the
  // last case sends no colour since 0x70 is still set.
  const Case cases[] = {
      {"same colour", 10, 5, 'x', 0x07, "\x1b[6;11Hx"},
      {"new text colour", 10, 6, 'y', 0x0E, "\x1b[7;11H\x1b[93my"},
      {"new background", 0, 0, 'z', 0x1E, "\x1b[1;1H\x1b[44mz"},
      {"both colours", 79, 24, 'w', 0x70, "\x1b[25;80H\x1b[30;47mw"},
      {"a control byte shows as its glyph", 3, 2, 0x1B, 0x70, "\x1b[3;4H\xe2\x86\x90"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    screen.At(c.X, c.Y) = {c.Char, c.Attr};
    EXPECT_EQ(renderer.Render(screen), c.Bytes);
    EXPECT_EQ(renderer.LastFrame().CellsWritten, 1);
  }
}

TEST_F(RendererTest, MovesOnlyWhereTheNextChangedCellDoesNotFollow) {
  // Cells count from 0 and the sequences from 1: (5, 3) becomes row 4, column 6.
  screen.At(5, 3).Char = 'a';
  screen.At(6, 3).Char = 'b';   // follows: no move
  screen.At(20, 3).Char = 'c';  // same row: CHA
  screen.At(2, 7).Char = 'd';   // another row: CUP
  EXPECT_EQ(renderer.Render(screen), "\x1b[4;6Hab\x1b[21Gc\x1b[8;3Hd");
}

TEST_F(RendererTest, CursorShownWhereAViewAsksWithTheShapeOfItsMode) {
  screen.Cursor = {true, false, {3, 4}};
  EXPECT_EQ(renderer.Render(screen), "\x1b[5;4H\x1b[4 q\x1b[?25h");
  screen.Cursor.Block = true;  // overwrite mode
  EXPECT_EQ(renderer.Render(screen), "\x1b[2 q");

  // Writing a cell moves the terminal's cursor: it is put back.
  screen.At(0, 0).Char = 'q';
  EXPECT_EQ(renderer.Render(screen), "\x1b[1;1Hq\x1b[5;4H");

  screen.Cursor.Visible = false;
  EXPECT_EQ(renderer.Render(screen), "\x1b[?25l");
}

TEST_F(RendererTest, InvalidateDrawsEverythingAgain) {
  renderer.Invalidate();
  const std::string again = renderer.Render(screen);
  EXPECT_EQ(renderer.LastFrame().CellsWritten, kScreenWidth * kScreenHeight);
  EXPECT_EQ(again.rfind("\x1b[1;1H\x1b[37;40m", 0), 0u);
  EXPECT_EQ(renderer.Render(screen), "");
}

}  // namespace
}  // namespace rally::ui
