/*
 * Forks children that turn raw mode on over a pseudo-terminal and checks from the parent what the
 * terminal receives and which settings remain. StartChild registers "<on>" and "<off>" as modes,
 * so the parent knows from "<on>" that raw mode is set and from "<off>" that the terminal was
 * given back. The parent reads these markers before it judges the settings or sends a signal. The
 * last test needs no child, as it runs on a pipe.
 */
#include "platform/terminal/raw_mode.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <exception>

#include "platform/terminal/testing/pty.h"

namespace rally::term {
namespace {

using testing::Pty;

// True only with all three flags set, which raw mode clears together. If tcgetattr fails, the
// zeroed settings give false.
bool Cooked(int fd) {
  termios settings{};
  ::tcgetattr(fd, &settings);
  return (settings.c_lflag & ICANON) && (settings.c_lflag & ECHO) && (settings.c_lflag & ISIG);
}

std::size_t Count(const std::string& text, std::string_view part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

enum class WayOut { Return, Terminate, Exit, Signal, StopAndContinue, StopInOwnSession };

// The child turns raw mode on with a pair of modes, then leaves as asked.
pid_t StartChild(const Pty& pty, WayOut way) {
  const pid_t pid = ::fork();
  // The parent returns here; everything below runs in the child, which never gets back to the
  // caller.
  if (pid != 0) return pid;
  // SIGABRT and SIGQUIT dump core by default, and some cases die of them on purpose.
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  // A group of its own keeps the stop from being dropped, whatever group the
  // test runs in; a session of its own makes the group orphaned.
  if (way == WayOut::StopAndContinue) ::setpgid(0, 0);
  if (way == WayOut::StopInOwnSession) ::setsid();
  {
    RawMode raw(pty.Slave, pty.Slave);
    raw.AddModes("<on>", "<off>");
    switch (way) {
      case WayOut::Return:
        raw.Restore();  // and again in the destructor
        break;
      case WayOut::Terminate:
        std::terminate();
      case WayOut::Exit:
        // std::exit does not destroy locals, so here the atexit hook gives the terminal back, not
        // the destructor of raw.
        std::exit(3);
      case WayOut::Signal:
        // The handler raises the signal again with its default action, so the child dies inside
        // this loop.
        for (;;) ::pause();
      case WayOut::StopAndContinue:
      case WayOut::StopInOwnSession:
        while (!TakeRedrawRequest()) ::poll(nullptr, 0, 10);
        // Reached only after a redraw request, so the marker tells the parent that the child is
        // running in raw mode again.
        [[maybe_unused]] const ssize_t n = ::write(pty.Slave, "<redraw>", 8);
        break;
    }
  }
  ::_exit(0);
}

struct WayOutCase {
  const char* Name;
  WayOut Way;
  int Signal;  // sent by the test, or the one the child dies of
  int ExitStatus;
};

TEST(RawMode, TerminalIsGivenBackOnEveryWayOut) {
  // ExitStatus counts only where Signal is 0. The terminate case expects SIGABRT because
  // terminating ends in abort.
  const WayOutCase cases[] = {
      {"return", WayOut::Return, 0, 0},
      {"terminate", WayOut::Terminate, SIGABRT, 0},
      {"exit", WayOut::Exit, 0, 3},
      {"SIGTERM", WayOut::Signal, SIGTERM, 0},
      {"SIGHUP", WayOut::Signal, SIGHUP, 0},
      {"SIGINT", WayOut::Signal, SIGINT, 0},
      {"SIGQUIT", WayOut::Signal, SIGQUIT, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Pty pty;
    ASSERT_GE(pty.Master, 0);
    ASSERT_TRUE(Cooked(pty.Slave));
    const pid_t child = StartChild(pty, c.Way);
    // The handlers are installed before the modes are written, so a signal sent after "<on>"
    // cannot come too early.
    ASSERT_TRUE(pty.ReadUntil("<on>"));
    if (c.Way == WayOut::Signal) {
      // Only a child waiting for its signal is sure to be in raw mode still; the others may have
      // left it already.
      EXPECT_FALSE(Cooked(pty.Slave));
      ::kill(child, c.Signal);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (c.Signal != 0) {
      ASSERT_TRUE(WIFSIGNALED(status));
      EXPECT_EQ(WTERMSIG(status), c.Signal);
    } else {
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), c.ExitStatus);
    }
    // The child is gone, but its output can still be read, as this process holds the slave side
    // open too.
    EXPECT_TRUE(pty.ReadUntil("<off>"));
    // In the return case Restore runs twice, and the second run must write nothing because raw
    // mode is already off.
    EXPECT_EQ(Count(pty.Seen, "<off>"), 1u);
    EXPECT_TRUE(Cooked(pty.Slave));
  }
}

TEST(RawMode, StopGivesTheTerminalBackAndContinueTakesItAgain) {
  Pty pty;
  ASSERT_GE(pty.Master, 0);
  const pid_t child = StartChild(pty, WayOut::StopAndContinue);
  ASSERT_TRUE(pty.ReadUntil("<on>"));
  ASSERT_FALSE(Cooked(pty.Slave));

  ::kill(child, SIGTSTP);
  int status = 0;
  // WUNTRACED lets waitpid report a stopped child; without it the call would wait for the child to
  // end.
  ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
  ASSERT_TRUE(WIFSTOPPED(status));
  EXPECT_TRUE(pty.ReadUntil("<off>"));
  EXPECT_TRUE(Cooked(pty.Slave));

  // Seen already holds the first "<on>", so the search starts here to find the one written after
  // SIGCONT.
  const std::size_t stoppedAt = pty.Seen.size();
  ::kill(child, SIGCONT);
  EXPECT_TRUE(pty.ReadUntil("<on>", stoppedAt));
  EXPECT_TRUE(pty.ReadUntil("<redraw>", stoppedAt));
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(Cooked(pty.Slave));
}

// The kernel does not stop an orphaned process group: the terminal is given
// back for a moment only, and the screen drawn again.
TEST(RawMode, AStopThatDoesNotHappenTakesTheTerminalBackAtOnce) {
  Pty pty;
  ASSERT_GE(pty.Master, 0);
  const pid_t child = StartChild(pty, WayOut::StopInOwnSession);
  ASSERT_TRUE(pty.ReadUntil("<on>"));
  const std::size_t runningAt = pty.Seen.size();
  ::kill(child, SIGTSTP);
  ASSERT_TRUE(pty.ReadUntil("<off>", runningAt));
  // The next searches start at this "<off>", which proves the order: given back first, then taken
  // again and redrawn.
  const std::size_t leftAt = pty.Seen.find("<off>", runningAt);
  EXPECT_TRUE(pty.ReadUntil("<on>", leftAt));
  const bool redrawn = pty.ReadUntil("<redraw>", leftAt);
  EXPECT_TRUE(redrawn);
  if (!redrawn) ::kill(child, SIGKILL);  // it would wait for ever
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(Cooked(pty.Slave));
}

TEST(RawMode, CarriageReturnsReachTheTerminalAsWritten) {
  Pty pty;
  ASSERT_GE(pty.Master, 0);
  termios settings{};
  ASSERT_EQ(::tcgetattr(pty.Slave, &settings), 0);
  settings.c_oflag |= OCRNL | ONOCR;  // a carriage return as a line feed, or none
  ASSERT_EQ(::tcsetattr(pty.Slave, TCSANOW, &settings), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    {
      RawMode raw(pty.Slave, pty.Slave);
      // The first '\r' is at column 0, where ONOCR would drop it; the second follows a character,
      // where OCRNL would make it a line feed. The '.' marks the end for the parent.
      [[maybe_unused]] const ssize_t n = ::write(pty.Slave, "\rx\ry.", 5);
    }
    ::_exit(0);
  }
  ASSERT_TRUE(pty.ReadUntil("."));
  EXPECT_EQ(pty.Seen, "\rx\ry.");
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_EQ(::tcgetattr(pty.Slave, &settings), 0);
  // The destructor puts back the settings found at the start, including the two flags raw mode had
  // cleared.
  EXPECT_EQ(settings.c_oflag & (OCRNL | ONOCR), static_cast<tcflag_t>(OCRNL | ONOCR));
}

TEST(RawMode, NothingHappensOffATerminal) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  {
    RawMode raw(fds[0], fds[1]);
    EXPECT_FALSE(raw.Active());
    raw.AddModes("<on>", "<off>");
  }
  ::close(fds[1]);
  char byte;
  // With the writing end closed, an empty pipe reads as end of input, 0, instead of blocking.
  EXPECT_EQ(::read(fds[0], &byte, 1), 0);  // no mode bytes written
  ::close(fds[0]);
}

}  // namespace
}  // namespace rally::term
