#include "platform/framework/terminal/terminal_presenter.h"

#include <gtest/gtest.h>
#include <sys/ioctl.h>

#include <csignal>
#include <string>

#include "platform/terminal/testing/pty.h"
#include "platform/terminal/wakeup.h"

namespace rally::ui {
namespace {

using term::testing::Pty;

class TerminalPresenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    term::WatchWindowSize();
    ASSERT_GE(pty.Master, 0);
  }
  void Resize(int columns, int rows) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    ::ioctl(pty.Master, TIOCSWINSZ, &size);
    ::raise(SIGWINCH);  // the test is not the terminal's foreground process
  }
  // What one Present sends, read until `end` has come.
  std::string Present(TTerminalPresenter& presenter, std::string_view end) {
    const std::size_t from = pty.Seen.size();
    presenter.Present(screen);
    EXPECT_TRUE(pty.ReadUntil(end, from));
    return pty.Seen.substr(from);
  }

  Pty pty;
  TScreenBuffer screen;
};

TEST_F(TerminalPresenterTest, SmallWindowShowsTheNoticeUntilItIsLargeEnough) {
  Resize(60, 20);
  TTerminalPresenter presenter(pty.Slave);
  screen.At(0, 0).Char = 'A';

  std::string sent = Present(presenter, "sama.");
  EXPECT_TRUE(presenter.ShowingNotice());
  EXPECT_NE(sent.find("(60 x 20)"), std::string::npos);
  EXPECT_EQ(sent.find('A'), std::string::npos);

  Resize(80, 25);
  sent = Present(presenter, "\x1b[?25l");
  EXPECT_FALSE(presenter.ShowingNotice());
  EXPECT_EQ(sent.rfind("\x1b[0m\x1b[2J\x1b[H\x1b[37;40mA", 0), 0u);

  // Larger still: everything drawn again, since the terminal may have moved
  // lines about.
  Resize(100, 30);
  sent = Present(presenter, "\x1b[?25l");
  EXPECT_EQ(sent.rfind("\x1b[0m\x1b[2J\x1b[H\x1b[37;40mA", 0), 0u);

  // Unchanged: nothing written. A later change shows up alone.
  presenter.Present(screen);
  screen.At(1, 0).Char = 'B';
  EXPECT_EQ(Present(presenter, "B"), "\x1b[1;2HB");
}

}  // namespace
}  // namespace rally::ui
