/*
 * Feeds raw terminal bytes through a pipe to the event source and checks the keys, mouse events,
 * button repeats and end of input that come out. Each test builds the source on the read end with
 * a callback that reads the fixture's drop flag, then writes with Send and pulls events one at a
 * time. The second argument of NextEvent says whether the call may wait for input.
 */
#include "platform/framework/terminal/terminal_events.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string_view>

namespace rally::ui {
namespace {

class TerminalEventsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(::pipe(fds), 0); }
  void TearDown() override {
    ::close(fds[0]);
    if (fds[1] >= 0) ::close(fds[1]);
  }
  void Send(std::string_view bytes) {
    ASSERT_EQ(::write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // Closing the only write end gives the reader end of file, which the source reports as Closed.
  void EndInput() {
    ::close(fds[1]);
    // Tells TearDown not to close the descriptor a second time.
    fds[1] = -1;
  }

  int fds[2] = {-1, -1};
  bool drop = false;
};

TEST_F(TerminalEventsTest, KeysAndMouseInOrderThenClosed) {
  TTerminalEvents events(fds[0], [this] { return drop; });
  TEvent event;
  EXPECT_EQ(events.NextEvent(event, false), TInput::None);

  // Shift+Left, q, then a left press (M) and release (m). The mouse report counts from 1, so 5;3
  // arrives as the point (4, 2).
  Send("\x1b[1;2Dq\x1b[<0;5;3M\x1b[<0;5;3m");
  ASSERT_EQ(events.NextEvent(event, false), TInput::Event);
  EXPECT_EQ(event.What, evKeyDown);
  EXPECT_EQ(event.KeyDown.KeyCode, kbLeft);
  EXPECT_EQ(event.KeyDown.ShiftState, kbShift);
  ASSERT_EQ(events.NextEvent(event, false), TInput::Event);
  EXPECT_EQ(event.KeyDown.CharCode(), 'q');
  ASSERT_EQ(events.NextEvent(event, false), TInput::Event);
  EXPECT_EQ(event.What, evMouseDown);
  EXPECT_EQ(event.Mouse.Where, (TPoint{4, 2}));
  ASSERT_EQ(events.NextEvent(event, false), TInput::Event);
  EXPECT_EQ(event.What, evMouseUp);

  EndInput();
  EXPECT_EQ(events.NextEvent(event, true), TInput::Closed);
}

TEST_F(TerminalEventsTest, AButtonHeldStillRepeatsUntilReleased) {
  TTerminalEvents events(fds[0], [this] { return drop; });
  TEvent event;
  Send("\x1b[<0;11;4M");
  ASSERT_EQ(events.NextEvent(event, true), TInput::Event);
  EXPECT_EQ(event.What, evMouseDown);
  EXPECT_EQ(events.NextEvent(event, false), TInput::None);  // not yet

  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(events.NextEvent(event, true), TInput::Event);
  // The clock starts only after the press was returned, so the measured wait can fall short of the
  // full delay; one repeat interval is allowed for that.
  EXPECT_GE(std::chrono::steady_clock::now() - start, kMouseAutoDelay - kMouseAutoRepeat);
  EXPECT_EQ(event.What, evMouseAuto);
  EXPECT_EQ(event.Mouse.Where, (TPoint{10, 3}));
  EXPECT_EQ(event.Mouse.Buttons, mbLeftButton);

  Send("\x1b[<0;11;4m");
  ASSERT_EQ(events.NextEvent(event, true), TInput::Event);
  EXPECT_EQ(event.What, evMouseUp);
  EXPECT_EQ(events.NextEvent(event, true), TInput::None);  // waits its while, no repeat
}

TEST_F(TerminalEventsTest, InputIsDroppedWhileTheUserCannotSeeTheScreen) {
  TTerminalEvents events(fds[0], [this] { return drop; });
  TEvent event;
  drop = true;
  Send("ab");
  EXPECT_EQ(events.NextEvent(event, false), TInput::None);
  // The letters a and b are lost, not held back: the next event is c.
  drop = false;
  Send("c");
  ASSERT_EQ(events.NextEvent(event, false), TInput::Event);
  EXPECT_EQ(event.KeyDown.CharCode(), 'c');
}

}  // namespace
}  // namespace rally::ui
