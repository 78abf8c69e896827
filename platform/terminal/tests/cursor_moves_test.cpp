/*
 * Checks the exact bytes ShortestMove returns for a table of starting places and targets, then
 * replays them on a TerminalModel to see that they reach the target cell. The model records a
 * fault for a move that depends on last-column behaviour, so a case fails on such bytes even if
 * they match the table. ReprintFrom stands for a screen on which only some cells may be printed
 * again.
 */
#include "platform/terminal/cursor_moves.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/testing/terminal_model.h"

namespace rally::term {
namespace {

// Reprints only what the case allows: `cells` shown from `start` of the row.
struct ShownCells {
  int Start = 0;
  std::string Cells;  // one byte a cell
};

Reprint ReprintFrom(const ShownCells& row) {
  return [row](int, int from, int to) -> std::optional<std::string> {
    const int end = row.Start + static_cast<int>(row.Cells.size());
    // Gives text only if the whole range, with to excluded, lies within the known cells: with
    // Start 5 and "xy", 5 to 7 gives "xy" and 5 to 8 gives nothing.
    if (row.Cells.empty() || from < row.Start || to > end) return std::nullopt;
    return row.Cells.substr(static_cast<std::size_t>(from - row.Start),
                            static_cast<std::size_t>(to - from));
  };
}

TEST(CursorMovesTest, TheShortestMoveReachesTheCellOnATerminal) {
  struct Case {
    const char* Name;
    CursorPlace From;
    int Row, Column;
    ShownCells Shown;
    const char* Bytes;
  };
  // Places count from 0 here but from 1 in the bytes: row 11, column 40 is "\x1b[12;41H". A From
  // with row -1 is an unknown place; column -1 in a known row is a cursor waiting to wrap.
  const Case cases[] = {
      {"already there", {3, 5}, 3, 5, {}, ""},
      {"unknown place: home", {-1, -1}, 0, 0, {}, "\x1b[H"},
      {"unknown place: a row's start", {-1, -1}, 4, 0, {}, "\x1b[5H"},
      {"unknown place: a cell", {-1, -1}, 11, 40, {}, "\x1b[12;41H"},
      {"one on", {3, 5}, 3, 6, {}, "\x1b[C"},
      {"one on over a cell that can be reprinted", {3, 5}, 3, 6, {5, "x"}, "x"},
      {"two on, reprinted", {3, 5}, 3, 7, {5, "xy"}, "xy"},
      {"far on: the column", {3, 5}, 3, 25, {}, "\x1b[26G"},
      {"on by four: the move, as short as reprinting", {3, 5}, 3, 9, {5, "abcdefghij"}, "\x1b[4C"},
      {"one back", {3, 5}, 3, 4, {}, "\b"},
      {"three back", {3, 5}, 3, 2, {}, "\b\b\b"},
      {"five back", {3, 50}, 3, 45, {}, "\x1b[5D"},
      {"the row's start", {3, 50}, 3, 0, {}, "\r"},
      {"just after the start, reprinted", {3, 50}, 3, 1, {0, "a"}, "\ra"},
      {"waiting to wrap: the row's start", {3, -1}, 3, 0, {}, "\r"},
      {"waiting to wrap: back along the row", {3, -1}, 3, 78, {}, "\x1b[79G"},
      {"waiting to wrap: the next row's start", {12, -1}, 13, 0, {}, "\x1b[B\r"},
      {"waiting to wrap near the top: the absolute place is as short",
       {2, -1},
       3,
       0,
       {},
       "\x1b[4H"},
      {"straight down", {3, 5}, 4, 5, {}, "\x1b[B"},
      {"up and one back", {10, 5}, 8, 4, {}, "\x1b[2A\b"},
      {"far away", {0, 79}, 24, 0, {}, "\x1b[25H"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string bytes = ShortestMove(c.From, c.Row, c.Column, ReprintFrom(c.Shown));
    EXPECT_EQ(bytes, c.Bytes);

    // On a strict terminal, from that place: the cursor lands there, and
    // nothing relied on the column of a terminal waiting to wrap.
    testing::TerminalModel terminal;
    // For an unknown place nothing is sent first, so the model starts at its initial 0,0.
    if (c.From.Row >= 0) {
      const int column = c.From.Column >= 0 ? c.From.Column : 79;
      terminal.Feed("\x1b[" + std::to_string(c.From.Row + 1) + ";" + std::to_string(column + 1) +
                    "H");
      // This character fills column 79 and so makes the model wait to wrap.
      if (c.From.Column < 0) terminal.Feed("w");
    }
    terminal.Feed(bytes);
    EXPECT_EQ(terminal.CursorY(), c.Row);
    EXPECT_EQ(terminal.CursorX(), c.Column);
    EXPECT_TRUE(terminal.Faults().empty()) << terminal.Faults().front();
  }
}

TEST(CursorMovesTest, WithoutAReprintTheMoveStillArrives) {
  // The same move as "one on" above, but with no callback at all instead of one that returns
  // nothing.
  EXPECT_EQ(ShortestMove({3, 5}, 3, 6, nullptr), "\x1b[C");
}

}  // namespace
}  // namespace rally::term
