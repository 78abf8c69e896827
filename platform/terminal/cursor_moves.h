// The shortest bytes that take a terminal's cursor from where it is to a
// cell: an absolute position (CUP), the column of this row (CHA), carriage
// return, backspaces, relative moves (CUU, CUD, CUF, CUB), or reprinting
// cells that already show what they hold, whichever is shortest. Where the
// terminal's cursor is not known exactly, only moves that do not depend on
// it are used.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace rally::term {

// Where the terminal's cursor is, counted from 0; -1 where not known. After
// a character in the last column the terminal waits to wrap, and terminals
// differ in what relative moves do then: the column counts as unknown, the
// row stays known.
struct CursorPlace {
  int Row = -1;
  int Column = -1;

  friend bool operator==(const CursorPlace&, const CursorPlace&) = default;
};

// The bytes that write cells [from, to) of a row again exactly as they are
// shown, in the colours in force; nothing where that is not possible.
using Reprint = std::function<std::optional<std::string>(int row, int from, int to)>;

std::string ShortestMove(CursorPlace from, int row, int column, const Reprint& reprint);

}  // namespace rally::term
