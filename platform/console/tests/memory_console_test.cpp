/*
 * Drives MemoryConsole through its public calls and checks the cells, the cursor, the scrolled
 * rows and the bell count. Keys are queued first and read afterwards, which also exercises the
 * shared ReadLine loop and the LineInput rules behind it.
 */
#include "platform/console/memory_console.h"

#include <gtest/gtest.h>

#include "common/kamenicky.h"
#include "platform/console/line_input.h"

namespace rally::console {
namespace {

TEST(MemoryConsole, WritesInTheCurrentColoursAndMovesWithinTheRow) {
  MemoryConsole screen;
  screen.SetColours(15, 12);  // background 12 shows as 4
  screen.Write("abc");
  EXPECT_EQ(screen.At(1, 1).Byte, 'a');
  EXPECT_EQ(screen.At(1, 3).Text, 15);
  EXPECT_EQ(screen.At(1, 3).Background, 4);
  // Column 4 was never written, so it keeps the default colour: SetColours by itself repaints
  // nothing.
  EXPECT_EQ(screen.At(1, 4).Text, 7);
  EXPECT_EQ(screen.CursorColumn(), 4);

  screen.CursorToColumn(53);
  screen.Write("x");
  EXPECT_EQ(screen.At(1, 53).Byte, 'x');
  screen.LineEnd();
  screen.Write("next");
  // The cursor stands in row 2 here, so the T lands in row 1 and "next" stays untouched.
  screen.CursorToColumnAbove(69);
  screen.Write("T");
  EXPECT_EQ(screen.At(1, 69).Byte, 'T');
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.RowUtf8(2), "next");
}

TEST(MemoryConsole, ClearFillsTheScreenInTheCurrentColours) {
  MemoryConsole screen(5);
  screen.Write("old");
  screen.LineEnd();
  // Background 14 is masked to 14 & 7 = 6, which the last cell must show after Clear.
  screen.SetColours(2, 14);
  screen.Clear();
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(screen.At(5, 80).Background, 6);
  EXPECT_EQ(screen.At(1, 1).Byte, ' ');
  EXPECT_EQ(screen.At(1, 1).Text, 2);
}

TEST(MemoryConsole, LineEndOnTheLastRowScrollsAndTheNewRowTakesTheColours) {
  MemoryConsole screen(3);
  screen.Write("one");
  screen.LineEnd();
  screen.Write("two");
  screen.LineEnd();
  screen.Write("three");
  // Set after "three" is written, so only the row that scrolls in gets background 1; "three"
  // carries its old background 0 up to row 2.
  screen.SetColours(15, 1);
  screen.LineEnd();
  EXPECT_EQ(screen.CursorRow(), 3);
  EXPECT_EQ(screen.RowUtf8(1), "two");
  EXPECT_EQ(screen.RowUtf8(2), "three");
  EXPECT_EQ(screen.RowUtf8(3), "");
  EXPECT_EQ(screen.At(3, 40).Background, 1);
  EXPECT_EQ(screen.At(2, 40).Background, 0);
  ASSERT_EQ(screen.ScrolledOff().size(), 1u);
  // Saved rows keep their trailing blanks, hence the space after the word.
  EXPECT_EQ(screen.ScrolledOff()[0].substr(0, 4), "one ");
}

TEST(MemoryConsole, WrapWaitsForTheCharacterAfterTheLastColumn) {
  MemoryConsole screen(3);
  screen.Write(std::string(80, '-'));
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.CursorColumn(), 81);
  screen.LineEnd();  // no empty row in between
  EXPECT_EQ(screen.CursorRow(), 2);
  // The first 80 characters fill row 2, and the 81st wraps to row 3. That is the last row, but
  // nothing scrolls yet.
  screen.Write(std::string(81, '='));
  EXPECT_EQ(screen.CursorRow(), 3);
  EXPECT_EQ(screen.RowUtf8(3), "=");
}

TEST(MemoryConsole, ReadLineEchoesEditsAndEndsTheRowWithEnter) {
  MemoryConsole screen;
  screen.Write("Name: ");
  screen.TypeText("ab");
  screen.TypeKey(term::kKeyBackspace);
  screen.TypeText("c\xA0");        // Kamenický a with acute
  screen.TypeKey(term::kKeyLeft);  // not part of a line
  screen.TypeKey(term::kKeyEnter);
  EXPECT_EQ(screen.ReadLine(), "ac\xA0");
  EXPECT_EQ(screen.RowUtf8(1), "Name: ac\u00E1");
  EXPECT_EQ(screen.CursorRow(), 2);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST(MemoryConsole, BackspaceOnAnEmptyLineLeavesThePrompt) {
  MemoryConsole screen;
  screen.Write("> ");
  // LineInput answers Ignored while its text is empty, so RubOut is not called. The column alone
  // would not protect the prompt, since the cursor is at column 3.
  screen.TypeKey(term::kKeyBackspace);
  screen.TypeLine("");
  EXPECT_EQ(screen.ReadLine(), "");
  EXPECT_EQ(screen.RowUtf8(1), ">");
}

TEST(MemoryConsole, OverlongLineIsRefusedWithTheBell) {
  MemoryConsole screen;
  // Of 257 characters, 255 are kept and the last two ring the bell once each; Enter still ends the
  // full line.
  screen.TypeLine(std::string(LineInput::kMaxLength + 2, 'x'));
  EXPECT_EQ(screen.ReadLine().size(), LineInput::kMaxLength);
  EXPECT_EQ(screen.BellCount(), 2);
}

TEST(MemoryConsole, KeysComeInOrderAndTheEndOfTheScriptIsCtrlBreak) {
  MemoryConsole screen;
  screen.TypeText("o8");
  screen.TypeKey(term::kKeyF10);
  // The low byte of the key code is the character: 0x6F is 'o', and 0x38 below is '8'.
  EXPECT_EQ(screen.ReadKey().KeyCode, 0x186F);
  EXPECT_EQ(screen.ReadKey().KeyCode, 0x0938);
  EXPECT_EQ(screen.ReadKey().KeyCode, term::kKeyF10);
  EXPECT_THROW(screen.ReadKey(), CtrlBreak);
  // ReadLine does not catch what ReadKey throws, so the end of the script passes through it.
  EXPECT_THROW(screen.ReadLine(), CtrlBreak);
}

TEST(MemoryConsole, CtrlCIsCtrlBreakInEveryRead) {
  MemoryConsole screen;
  screen.TypeText("\x03");
  EXPECT_THROW(screen.ReadKey(), CtrlBreak);
  // The throwing read above took its Ctrl-C off the queue, so this script starts from an empty
  // one. The break comes in the middle of a line, and the digits typed so far are not returned.
  screen.TypeText("12\x03");
  EXPECT_THROW(screen.ReadLine(), CtrlBreak);
}

}  // namespace
}  // namespace rally::console
