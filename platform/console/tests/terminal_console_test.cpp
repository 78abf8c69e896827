/*
 * Runs TerminalConsole between two pipes and compares the exact bytes it sends, which fixes the
 * escape sequences, their order and the moment they are written. Where a test expects the closing
 * colour reset, the console lives in an inner block, because its destructor sends the reset and
 * whatever is still buffered.
 */
#include "platform/console/terminal_console.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/kamenicky.h"
#include "common/runtime_error.h"
#include "common/unique_fd.h"

namespace rally::console {
namespace {

// A console reading a script from one pipe and writing into another.
class Script {
 public:
  // The script is written before anything reads it, so it must fit in the pipe's buffer. The write
  // end closes when the constructor returns, which gives the reader an end of input after the last
  // byte. The output pipe does not block, so Output can find it empty without hanging while the
  // console still holds it open.
  explicit Script(std::string_view input) {
    int in[2];
    int out[2];
    if (::pipe(in) != 0 || ::pipe2(out, O_NONBLOCK) != 0) throw std::runtime_error("pipe");
    inRead_ = UniqueFd(in[0]);
    outRead_ = UniqueFd(out[0]);
    outWrite_ = UniqueFd(out[1]);
    UniqueFd inWrite(in[1]);
    WriteAll(inWrite.Get(), input.data(), input.size());
  }

  int InputFd() const { return inRead_.Get(); }
  int OutputFd() const { return outWrite_.Get(); }

  // What has reached the output pipe so far.
  std::string Output() {
    char bytes[4096];
    for (;;) {
      const ssize_t n = ::read(outRead_.Get(), bytes, sizeof bytes);
      if (n <= 0) break;
      output_.append(bytes, static_cast<std::size_t>(n));
    }
    // Earlier output is kept, so each call returns everything sent since the start.
    return output_;
  }

 private:
  UniqueFd inRead_;
  UniqueFd outRead_;
  UniqueFd outWrite_;
  std::string output_;
};

TEST(TerminalConsole, ColoursAndCursorMovesAsEscapeSequences) {
  Script script("");
  {
    TerminalConsole screen(script.InputFd(), script.OutputFd());
    screen.SetColours(15, 12);  // a background keeps its low three bits: red
    screen.Write("ab");
    screen.SetColours(15, 4);  // no change, nothing sent
    screen.Write("c");
    screen.SetColours(2, 14);
    screen.SetColours(7, 0);  // only the colours in force when text comes count
    screen.CursorToColumn(53);
    screen.Write("x");
    screen.CursorToColumnAbove(69);
    screen.Write("y");
    screen.LineEnd();
    screen.Bell();
  }
  // Colours go out with text or a line end, not when they are set, so 2 on 14 leaves no trace and
  // the sequence for x follows the cursor move. The y needs none, as its colours are already in
  // force.
  EXPECT_EQ(script.Output(), "\x1b[97;41mabc\x1b[53G\x1b[37;40mx\x1b[A\x1b[69Gy\r\n\a\x1b[0m");
}

TEST(TerminalConsole, TextGoesOutAsUtf8WithoutControlCodes) {
  Script script("");
  {
    TerminalConsole screen(script.InputFd(), script.OutputFd());
    screen.Write("Kolín"_kam);
    // The length is given because the bytes include a NUL, which would otherwise end the text
    // early.
    screen.Write(std::string_view("\x07\x1b\r\x00\x7f", 5));  // bytes of a malformed name
  }
  const std::string out = script.Output();
  EXPECT_EQ(out, "\x1b[37;40mKolín•←♪ ⌂\x1b[0m");
}

TEST(TerminalConsole, WrapsAfterTheEightiethColumn) {
  Script script("");
  {
    TerminalConsole screen(script.InputFd(), script.OutputFd());
    screen.Write(std::string(79, 'a'));
    // The b takes column 80 and the c wraps to the next row. With 79 more characters that row is
    // full too, yet no line end follows it, because the wrap is still waiting.
    screen.Write("bc");
    screen.Write(std::string(79, 'd'));
  }
  EXPECT_EQ(script.Output(),
            "\x1b[37;40m" + std::string(79, 'a') + "b\r\nc" + std::string(79, 'd') + "\x1b[0m");
}

TEST(TerminalConsole, OutputIsWrittenBeforeEveryRead) {
  Script script("x");
  TerminalConsole screen(script.InputFd(), script.OutputFd());
  screen.Write("? ");
  // The text is still in the console's buffer; the ReadKey below flushes it before it waits.
  EXPECT_EQ(script.Output(), "");
  EXPECT_EQ(screen.ReadKey().KeyCode, 0x2D78);
  EXPECT_EQ(script.Output(), "\x1b[37;40m? ");
}

TEST(TerminalConsole, ScriptedKeysThenCtrlBreakAtTheEnd) {
  Script script("\x1b[A\x1b[21~q\x1b");
  TerminalConsole screen(script.InputFd(), script.OutputFd());
  EXPECT_EQ(screen.ReadKey().KeyCode, term::kKeyUp);
  EXPECT_EQ(screen.ReadKey().KeyCode, term::kKeyF10);
  EXPECT_EQ(screen.ReadKey().CharCode(), 'q');
  EXPECT_EQ(screen.ReadKey().KeyCode, term::kKeyEsc);  // a lone ESC at the end of a script
  EXPECT_THROW(screen.ReadKey(), CtrlBreak);
  EXPECT_THROW(screen.ReadLine(), CtrlBreak);
}

TEST(TerminalConsole, CtrlCIsCtrlBreak) {
  // The literal is split because a hex escape takes in every hex digit after it, so the 2 would
  // become part of \x03.
  Script script(
      "1\x03"
      "2\r");
  TerminalConsole screen(script.InputFd(), script.OutputFd());
  EXPECT_THROW(screen.ReadLine(), CtrlBreak);
}

TEST(TerminalConsole, AScriptedCtrlCCountsWhereItStands) {
  Script script("ab\x03");
  TerminalConsole screen(script.InputFd(), script.OutputFd());
  EXPECT_EQ(screen.ReadKey().CharCode(), 'a');
  // Write and LineEnd look for a waiting Ctrl-C only when the input is a terminal. On this pipe
  // they leave it in place, so the b is still read first.
  screen.Write("a");  // the keys before it are not cut short
  screen.LineEnd();
  EXPECT_EQ(screen.ReadKey().CharCode(), 'b');
  EXPECT_THROW(screen.ReadKey(), CtrlBreak);
}

TEST(TerminalConsole, LineInputEchoesAndErases) {
  Script script(
      "ab\x7f\x08\x7f"
      "č\x1b[Bd\r");
  TerminalConsole screen(script.InputFd(), script.OutputFd());
  // From column 10, a and b leave the cursor at 12. Each erase steps back, writes a blank and
  // steps back again, first at column 11 and then at 10.
  screen.CursorToColumn(10);
  EXPECT_EQ(screen.ReadLine(), "čd"_kam);
  // ReadKey flushes before each read, but the echo of the last character and of Enter comes after
  // the final read, so it has to be flushed here.
  screen.Flush();
  // Backspace at the start of the line erases nothing; Down is passed over.
  EXPECT_EQ(script.Output(), "\x1b[10G\x1b[37;40mab\x1b[11G \x1b[11G\x1b[10G \x1b[10Gčd\r\n");
}

TEST(TerminalConsole, AFailedWriteIsTheRunTimeErrorStop) {
  Script script("");
  // This device opens normally and fails each write with "no space left".
  UniqueFd full(::open("/dev/full", O_WRONLY | O_CLOEXEC));
  ASSERT_TRUE(full.Valid());
  TerminalConsole screen(script.InputFd(), full.Get());
  // One character only reaches the buffer, so the error appears at Flush. The destructor's later
  // write fails as well, but Finish ignores it.
  screen.Write("x");
  try {
    screen.Flush();
    FAIL() << "no stop";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.Code(), kErrorDiskWrite);
  }
}

}  // namespace
}  // namespace rally::console
