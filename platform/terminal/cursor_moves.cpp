#include "platform/terminal/cursor_moves.h"

#include <cstdlib>
#include <utility>

namespace rally::term {
namespace {

// CSI with one count; a count of 1 is the default and left out.
// Built with append: GCC 12 at -O3 sees overlapping copies in
// "literal" + std::string.
std::string Csi(int count, char final) {
  std::string out("\x1b[");
  if (count != 1) out.append(std::to_string(count));
  out.push_back(final);
  return out;
}

std::string Absolute(int row, int column) {
  std::string out("\x1b[");
  if (row > 0 || column > 0) out.append(std::to_string(row + 1));
  if (column > 0) out.append(";").append(std::to_string(column + 1));
  out.push_back('H');
  return out;
}

void KeepShorter(std::string& best, std::string candidate) {
  if (candidate.size() < best.size()) best = std::move(candidate);
}

std::string Forward(int row, int from, int to, const Reprint& reprint) {
  if (from == to) return {};
  std::string best = Csi(to - from, 'C');
  if (reprint) {
    if (auto again = reprint(row, from, to)) KeepShorter(best, std::move(*again));
  }
  return best;
}

// Within the row: from a known column, or from an unknown one (-1).
std::string AlongRow(int row, int from, int to, const Reprint& reprint) {
  std::string best = Csi(to + 1, 'G');
  KeepShorter(best, std::string("\r").append(Forward(row, 0, to, reprint)));
  if (from >= 0) {
    if (from <= to) {
      KeepShorter(best, Forward(row, from, to, reprint));
    } else {
      const int back = from - to;
      KeepShorter(best, std::string(static_cast<std::size_t>(back), '\b'));
      KeepShorter(best, Csi(back, 'D'));
    }
  }
  return best;
}

}  // namespace

std::string ShortestMove(CursorPlace from, int row, int column, const Reprint& reprint) {
  if (from.Row == row && from.Column == column) return {};
  std::string best = Absolute(row, column);
  if (from.Row < 0) return best;
  std::string vertical;
  if (row != from.Row) vertical = Csi(std::abs(row - from.Row), row < from.Row ? 'A' : 'B');
  KeepShorter(best, vertical + AlongRow(row, from.Column, column, reprint));
  return best;
}

}  // namespace rally::term
