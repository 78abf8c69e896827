/*
 * Runs InputReader on real descriptors: a pipe stands for a script, and a pseudo-terminal for
 * someone typing. Wait hands out one event at a time, or reports a timeout, a wake-up by a signal
 * or the end of the input, and the tests check which of these comes and when. Unlike the decoder's
 * tests, the terminal ones run against the real clock.
 */
#include "platform/terminal/input_reader.h"

#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "platform/terminal/terminal_size.h"
#include "platform/terminal/testing/pty.h"
#include "platform/terminal/wakeup.h"

namespace rally::term {
namespace {

using namespace std::chrono_literals;
using testing::Pty;

// Owns both ends of a pipe. The write end can be closed during a test, which is how the reader
// gets to see the end of its input.
class PipeInput : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(::pipe(fds_), 0); }
  void TearDown() override {
    ::close(fds_[0]);
    CloseWriteEnd();
  }
  void Send(std::string_view bytes) {
    // Tests send before they read, so the bytes must fit into the pipe's buffer; a larger script
    // would block here for ever.
    ASSERT_EQ(::write(fds_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void CloseWriteEnd() {
    if (fds_[1] >= 0) ::close(fds_[1]);
    // Marks the end as closed, so that TearDown does not close the same number again.
    fds_[1] = -1;
  }
  int ReadEnd() const { return fds_[0]; }

 private:
  int fds_[2] = {-1, -1};
};

TEST_F(PipeInput, ScriptIsReadInOrderWithoutTimingToItsEnd) {
  std::string script;
  for (int i = 0; i < 200; ++i) script += i % 2 ? "\x1b[C" : "6";
  script += "\x1bx\x1b";  // Alt-X, then a lone ESC at the very end
  Send(script);
  CloseWriteEnd();

  InputReader reader(ReadEnd());
  EXPECT_FALSE(reader.IsTerminal());
  std::vector<std::uint16_t> keys;
  InputEvent event;
  InputReader::Status status;
  // Leaves at the first status other than Event, which the check below then examines.
  while ((status = reader.Wait(-1ms, event)) == InputReader::Status::Event)
    keys.push_back(event.Key.KeyCode);
  EXPECT_EQ(status, InputReader::Status::EndOfInput);
  // 200 keys from the loop, then Alt-X and Esc. It must hold before the list is indexed.
  ASSERT_EQ(keys.size(), 202u);
  for (int i = 0; i < 200; ++i) ASSERT_EQ(keys[i], i % 2 ? kKeyRight : 0x0736) << i;
  EXPECT_EQ(keys[200], kKeyAltX);
  EXPECT_EQ(keys[201], kKeyEsc);
  // The end of input is lasting: asking again gives the same answer.
  EXPECT_EQ(reader.Wait(-1ms, event), InputReader::Status::EndOfInput);
}

TEST_F(PipeInput, CrLfInAScriptIsOneEnterAndALoneLfIsOneToo) {
  Send("1\r");
  Send("\n2\n3\r\r");
  CloseWriteEnd();

  InputReader reader(ReadEnd());
  std::vector<std::uint16_t> keys;
  InputEvent event;
  while (reader.Wait(-1ms, event) == InputReader::Status::Event) keys.push_back(event.Key.KeyCode);
  // CR LF and a lone LF give one Enter each, but the two CRs at the end stay two, since only an LF
  // is absorbed after a CR.
  const std::vector<std::uint16_t> expected{0x0231, kKeyEnter, 0x0332,   kKeyEnter,
                                            0x0433, kKeyEnter, kKeyEnter};
  EXPECT_EQ(keys, expected);
}

TEST_F(PipeInput, WindowSizeSignalWakesTheWait) {
  WatchWindowSize();
  // Clears a change left over from earlier, so the one seen below comes from this test's signal.
  TakeWindowSizeChanged();
  InputReader reader(ReadEnd());
  InputEvent event;
  EXPECT_EQ(reader.Wait(0ms, event), InputReader::Status::TimedOut);
  ::raise(SIGWINCH);
  // The handler has run by the time raise returns, so the wake-up is already waiting and no second
  // thread is needed.
  EXPECT_EQ(reader.Wait(2000ms, event), InputReader::Status::Woken);
  EXPECT_TRUE(TakeWindowSizeChanged());
  EXPECT_FALSE(TakeWindowSizeChanged());
  // The wake-up is used up by the Wait that reported it.
  EXPECT_EQ(reader.Wait(0ms, event), InputReader::Status::TimedOut);
}

class TerminalInput : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GE(pty_.Master, 0);
    // Without raw settings the terminal would hold typed bytes back until a newline and treat 0x03
    // as an interrupt, not as input.
    termios raw{};
    ::tcgetattr(pty_.Slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(pty_.Slave, TCSANOW, &raw);
  }
  void Type(std::string_view bytes) {
    ASSERT_EQ(::write(pty_.Master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  Pty pty_;
};

TEST_F(TerminalInput, EscWaitsBrieflyForTheRestOfASequence) {
  InputReader reader(pty_.Slave);
  ASSERT_TRUE(reader.IsTerminal());
  InputEvent event;

  Type("\x1b");
  const auto start = Clock::now();
  ASSERT_EQ(reader.Wait(2000ms, event), InputReader::Status::Event);
  EXPECT_EQ(event.Key.KeyCode, kKeyEsc);
  // Only a lower bound, with 5 ms of slack, so a slow machine cannot make it fail.
  EXPECT_GE(Clock::now() - start, kEscapeTimeout - 5ms);

  // Both keys arrive in one write, yet each Wait returns one, so the second has to be kept for the
  // next call.
  Type("\x1bx\x1b[B");
  ASSERT_EQ(reader.Wait(2000ms, event), InputReader::Status::Event);
  EXPECT_EQ(event.Key.KeyCode, kKeyAltX);
  ASSERT_EQ(reader.Wait(2000ms, event), InputReader::Status::Event);
  EXPECT_EQ(event.Key.KeyCode, kKeyDown);
  EXPECT_EQ(reader.Wait(30ms, event), InputReader::Status::TimedOut);
}

TEST_F(TerminalInput, WaitingKeysCanBeLookedAtAndDropped) {
  InputReader reader(pty_.Slave);
  Type("ab\x03");
  ::poll(nullptr, 0, 50);
  // Takes in what has arrived without handing out an event. Ctrl-C is behind a and b, so
  // KeyWaiting has to look past the front.
  reader.TakeWaitingBytes();
  EXPECT_TRUE(reader.KeyWaiting(kKeyCtrlC));
  reader.DropWaiting();
  EXPECT_FALSE(reader.KeyWaiting(kKeyCtrlC));
  InputEvent event;
  EXPECT_EQ(reader.Wait(30ms, event), InputReader::Status::TimedOut);
}

TEST(TerminalSize, ReadFromTheTerminalNotFromAPipe) {
  Pty pty;
  ASSERT_GE(pty.Master, 0);
  // The size is the one the Pty constructor gave the pair.
  const auto size = QueryTerminalSize(pty.Slave);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->Columns, 80);
  EXPECT_EQ(size->Rows, 25);

  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  EXPECT_FALSE(QueryTerminalSize(fds[0]));
  ::close(fds[0]);
  ::close(fds[1]);
}

}  // namespace
}  // namespace rally::term
