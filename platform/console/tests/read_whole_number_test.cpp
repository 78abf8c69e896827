/*
 * Types a whole script into a fresh MemoryConsole and checks the number read, the row the cursor
 * ends in and that no key is left over.
 */
#include <gtest/gtest.h>

#include "platform/console/console.h"
#include "platform/console/memory_console.h"

namespace rally::console {
namespace {

struct NumberCase {
  const char* Typed;  // lines separated by \n
  std::optional<std::int64_t> Expected;
  // Each line read, blank or not, moves the cursor down one row from row 1: two blank lines and
  // "-7" end in row 4.
  int RowAfter;
};

TEST(ReadWholeNumber, PassesOverBlankLinesAndReadsTheFirstWord) {
  const NumberCase cases[] = {
      {"12\n", 12, 2},          {"  \t\n\n  -7\n", -7, 4},  {"$0C\n", 12, 2},
      {"+12 rest\n", 12, 2},    {"12x\n", std::nullopt, 2}, {"abc 5\n", std::nullopt, 2},
      {"$\n", std::nullopt, 2},
  };
  for (const NumberCase& c : cases) {
    MemoryConsole screen;
    screen.TypeText(c.Typed);
    EXPECT_EQ(ReadWholeNumber(screen), c.Expected) << c.Typed;
    EXPECT_EQ(screen.CursorRow(), c.RowAfter) << c.Typed;
    EXPECT_EQ(screen.PendingKeys(), 0u) << c.Typed;
  }
}

TEST(ReadWholeNumber, EndOfInputWhileWaitingIsCtrlBreak) {
  MemoryConsole screen;
  // The blank line is passed over, and the next read finds the queue empty.
  screen.TypeText("  \n");
  EXPECT_THROW(ReadWholeNumber(screen), CtrlBreak);
}

}  // namespace
}  // namespace rally::console
