/*
 * Feeds byte strings to a TerminalModel and checks the cells, cursor and faults that result. One
 * test follows a mixed stream to exact values; the other gives each doubtful stream a fresh model,
 * so that a fault can only come from its own case.
 */
#include "platform/terminal/testing/terminal_model.h"

#include <gtest/gtest.h>

namespace rally::term::testing {
namespace {

TEST(TerminalModelTest, ShowsTextColoursAndCursorAsSent) {
  TerminalModel terminal;
  terminal.Feed("\x1b[?1049h\x1b[2;3H\x1b[93;44mA\xc3");  // "á" split between two writes
  // Counted from zero, á is completed at column 3 of row 1 and b follows at 4; c lands at column 0
  // of row 2 and the backspace returns there from column 1.
  terminal.Feed("\xa1\x1b[30mb\r\x1b[Bc\b\x1b[2 q\x1b[?25l");
  // Six bytes, not columns: two blanks, A, two for á, and b. The literal is split because b is a
  // hex digit and would extend \xa1.
  EXPECT_EQ(terminal.RowText(1).substr(0, 6),
            "  A\xc3\xa1"
            "b");
  EXPECT_EQ(terminal.At(3, 1), (ModelCell{U'\u00e1', 93, 44}));
  EXPECT_EQ(terminal.At(4, 1), (ModelCell{U'b', 30, 44}));
  EXPECT_EQ(terminal.At(0, 2), (ModelCell{U'c', 30, 44}));
  EXPECT_EQ(terminal.CursorX(), 0);
  EXPECT_EQ(terminal.CursorY(), 2);
  EXPECT_FALSE(terminal.CursorVisible());
  EXPECT_EQ(terminal.CursorShape(), 2);
  EXPECT_TRUE(terminal.Faults().empty()) << terminal.Faults().front();
}

TEST(TerminalModelTest, WhatTerminalsDoDifferentlyIsAFault) {
  const struct {
    const char* Name;
    const char* Bytes;
  } cases[] = {
      {"a character after the last column", "\x1b[1;80Hab"},
      {"backspace while waiting to wrap", "\x1b[1;80Ha\b"},
      {"a forward move while waiting to wrap", "\x1b[1;80Ha\x1b[C"},
      {"a character after a move down from there", "\x1b[1;80Ha\x1b[Bb"},
      {"past the edge", "\x1b[1;79H\x1b[5C"},
      {"a line feed", "\n"},
      {"an unknown sequence", "\x1b[5n"},
      {"an unknown colour", "\x1b[1m"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TerminalModel terminal;
    terminal.Feed(c.Bytes);
    EXPECT_FALSE(terminal.Faults().empty());
  }
  // A carriage return or an absolute move makes the column certain again.
  TerminalModel terminal;
  // 3G counts columns from one, so d lands at column 2 of the model.
  terminal.Feed("\x1b[1;80Ha\x1b[B\rb\x1b[1;80Hc\x1b[3Gd");
  EXPECT_TRUE(terminal.Faults().empty()) << terminal.Faults().front();
  EXPECT_EQ(terminal.At(0, 1).Glyph, U'b');
  EXPECT_EQ(terminal.At(2, 0).Glyph, U'd');
}

}  // namespace
}  // namespace rally::term::testing
