/*
 * Replays terminal output into a grid of cells and records as faults what it cannot read or what
 * depends on last-column behaviour. Feed splits the bytes into escape sequences, control bytes and
 * UTF-8 characters and hands them to Sequence, Control or Print, which change the cells, the
 * cursor and the current colours. An unfinished item stays in Pending for the next call.
 * WaitingToWrap and ColumnCertain carry doubt about the column from one item to the next, until a
 * carriage return or an absolute column settles it.
 */
#include "platform/terminal/testing/terminal_model.h"

#include <charconv>

#include "common/utf8.h"

namespace rally::term::testing {
namespace {

// The numbers of "n;m;...", an empty one as -1.
std::vector<int> Numbers(std::string_view params) {
  std::vector<int> numbers;
  std::size_t start = 0;
  for (;;) {
    // The last number has no semicolon after it, so npos becomes the end of the text. "5;;7" gives
    // 5, -1, 7, and empty text gives a single -1, so the result has at least one element and
    // callers may read element 0.
    const std::size_t end = std::min(params.find(';', start), params.size());
    int value = -1;
    if (end > start) std::from_chars(params.data() + start, params.data() + end, value);
    numbers.push_back(value);
    if (end == params.size()) return numbers;
    start = end + 1;
  }
}

// A missing, empty or zero number counts as 1, so "\x1b[H" means row 1, column 1 and "\x1b[C" one
// step.
int Count(const std::vector<int>& numbers, std::size_t i) {
  return i < numbers.size() && numbers[i] > 0 ? numbers[i] : 1;
}

}  // namespace

TerminalModel::TerminalModel() : Cells(kWidth * kHeight) {}

std::string TerminalModel::RowText(int y) const {
  std::string text;
  for (int x = 0; x < kWidth; ++x) AppendUtf8(text, At(x, y).Glyph);
  return text;
}

std::string TerminalModel::DifferenceFrom(const TerminalModel& other) const {
  auto describe = [](const ModelCell& cell) {
    std::string text = "'";
    AppendUtf8(text, cell.Glyph);
    return text + "' " + std::to_string(cell.Text) + ";" + std::to_string(cell.Background);
  };
  // Cells lie row by row: index 85 is reported as column 5, row 1.
  for (std::size_t i = 0; i < Cells.size(); ++i) {
    if (Cells[i] != other.Cells[i]) {
      return "cell " + std::to_string(i % kWidth) + "," + std::to_string(i / kWidth) + ": " +
             describe(Cells[i]) + " against " + describe(other.Cells[i]);
    }
  }
  if (Visible != other.Visible) return Visible ? "the cursor shown" : "the cursor hidden";
  // A hidden cursor shows neither place nor shape, so these are compared only when it is visible.
  if (!Visible) return {};
  if (X != other.X || Y != other.Y) {
    return "the cursor at " + std::to_string(X) + "," + std::to_string(Y) + " against " +
           std::to_string(other.X) + "," + std::to_string(other.Y);
  }
  if (Shape != other.Shape) return "the cursor's shape";
  return {};
}

void TerminalModel::Fault(std::string what) {
  FaultList.push_back(what + " at " + std::to_string(X) + "," + std::to_string(Y));
}

void TerminalModel::Feed(std::string_view bytes) {
  Pending.append(bytes);
  std::size_t at = 0;
  while (at < Pending.size()) {
    const std::string_view rest = std::string_view(Pending).substr(at);
    const auto lead = static_cast<unsigned char>(rest[0]);
    if (lead == 0x1b) {
      // The byte after ESC may come with the next call, so ESC alone waits in Pending.
      if (rest.size() < 2) break;
      if (rest[1] != '[') {
        Fault("ESC " + std::string(1, rest[1]));
        at += 2;
        continue;
      }
      std::size_t end = 2;
      while (end < rest.size() && (rest[end] < 0x40 || rest[end] > 0x7e)) ++end;
      if (end == rest.size()) break;
      Sequence(rest.substr(2, end - 2), rest[end]);
      at += end + 1;
    } else if (lead < 0x20 || lead == 0x7f) {
      Control(lead);
      ++at;
    } else {
      const Utf8Char c = DecodeUtf8(rest);
      if (c.What == Utf8Char::Kind::Incomplete) break;
      if (c.What == Utf8Char::Kind::Malformed) {
        Fault("malformed UTF-8");
      } else {
        Print(c.Code);
      }
      at += c.Length;
    }
  }
  // After a break, at stands on the start of the unfinished item, so only the handled bytes before
  // it go.
  Pending.erase(0, at);
}

void TerminalModel::Print(char32_t glyph) {
  // Both faults are only recorded; the character still goes into the cell at X, so the replay
  // carries on.
  if (WaitingToWrap) Fault("a character after the last column");
  if (!ColumnCertain) Fault("a character where the column is uncertain");
  Cells[Y * kWidth + X] = {glyph, Text, Background};
  if (X + 1 < kWidth) {
    ++X;
  } else {
    // X stays at 79, and the flag alone tells this from a cursor that was moved there.
    WaitingToWrap = true;
  }
}

void TerminalModel::Control(unsigned char byte) {
  switch (byte) {
    case '\r':
      X = 0;
      WaitingToWrap = false;
      ColumnCertain = true;
      break;
    case '\b':
      MoveBy(-1, 0, "backspace");
      break;
    default:
      Fault("control byte " + std::to_string(byte));
  }
}

void TerminalModel::MoveBy(int dx, int dy, const char* name) {
  if (WaitingToWrap || !ColumnCertain) {
    // Rows stay certain, the column does not.
    if (dx != 0) Fault(std::string(name) + " from an uncertain column");
    // The doubt outlasts this move: once a character fills column 79, moving down leaves the
    // column uncertain until '\r', CUP or CHA sets it.
    ColumnCertain = false;
    WaitingToWrap = false;
  }
  const int x = X + dx, y = Y + dy;
  // The whole move is dropped, not cut at the edge: "\x1b[5C" from column 78 leaves the cursor at
  // 78.
  if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) {
    Fault(std::string(name) + " past the edge");
    return;
  }
  X = x;
  Y = y;
}

void TerminalModel::Sequence(std::string_view params, char final) {
  const std::string_view all = params;
  if (!params.empty() && params[0] == '?') {
    const std::vector<int> modes = Numbers(params.substr(1));
    if (final != 'h' && final != 'l') return Fault("CSI " + std::string(all) + final);
    for (int mode : modes) {
      if (mode == 25) {
        Visible = final == 'h';
      } else if (mode == 1049) {
        // There is only one grid: turning the mode on clears it, and turning it off brings no
        // earlier content back.
        if (final == 'h') Clear();
      } else if (mode != 1000 && mode != 1002 && mode != 1006) {
        Fault("mode " + std::to_string(mode));
      }
    }
    return;
  }
  if (!params.empty() && params.back() == ' ' && final == 'q') {
    // The space before 'q' is cut off before parsing. Without a number the result is -1, which
    // becomes 0 below.
    Shape = Numbers(params.substr(0, params.size() - 1))[0];
    if (Shape < 0) Shape = 0;
    return;
  }
  const std::vector<int> numbers = Numbers(params);
  switch (final) {
    case 'H': {
      // Positions in the sequence start at 1, so "12;41" gives y 11 and x 40. Count returns at
      // least 1, so only the upper edges need a check.
      const int y = Count(numbers, 0) - 1, x = Count(numbers, 1) - 1;
      if (x >= kWidth || y >= kHeight) return Fault("CUP past the edge");
      X = x;
      Y = y;
      WaitingToWrap = false;
      ColumnCertain = true;
      return;
    }
    case 'G': {
      const int x = Count(numbers, 0) - 1;
      if (x >= kWidth) return Fault("CHA past the edge");
      X = x;
      WaitingToWrap = false;
      ColumnCertain = true;
      return;
    }
    case 'A':
      return MoveBy(0, -Count(numbers, 0), "CUU");
    case 'B':
      return MoveBy(0, Count(numbers, 0), "CUD");
    case 'C':
      return MoveBy(Count(numbers, 0), 0, "CUF");
    case 'D':
      return MoveBy(-Count(numbers, 0), 0, "CUB");
    case 'J':
      // An omitted number arrives as -1 and is a fault like the partial clears. The cursor stays
      // where it is.
      if (numbers[0] != 2) return Fault("CSI " + std::string(all) + "J");
      return Clear();
    case 'm':
      return Sgr(params);
    default:
      Fault("CSI " + std::string(all) + final);
  }
}

void TerminalModel::Sgr(std::string_view params) {
  for (int n : Numbers(params)) {
    // An empty number resets both colours as 0 does. Numbers apply in order, so "0;93" ends with
    // text 93 on the terminal's own background.
    if (n <= 0) {
      Text = Background = -1;
    } else if ((n >= 30 && n <= 37) || (n >= 90 && n <= 97)) {
      Text = n;
    } else if (n >= 40 && n <= 47) {
      Background = n;
    } else {
      Fault("SGR " + std::to_string(n));
    }
  }
}

void TerminalModel::Clear() {
  // Blanks take the colours in force: a clear after "\x1b[44m" fills the screen with background
  // 44.
  for (ModelCell& cell : Cells) cell = {U' ', Text, Background};
}

}  // namespace rally::term::testing
