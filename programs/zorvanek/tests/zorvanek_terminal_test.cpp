// The real zorvanek on a pseudo-terminal: where it refuses to start.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>

#include "common/tests/test_support.h"

namespace rally {
namespace {

constexpr const char* kEnterScreen = "\x1b[?1049h";

struct TerminalRun {
  int ExitStatus = -1;  // 128 + the signal when it was stopped
  std::string Shown;
};

// Runs zorvanek on a terminal of its own with TERM set to `term` (unset for
// nullptr). Stopped with SIGTERM once it has entered the full screen.
TerminalRun RunOnTerminal(const char* term) {
  int master = -1;
  const pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
  if (pid == 0) {
    if (term != nullptr) {
      ::setenv("TERM", term, 1);
    } else {
      ::unsetenv("TERM");
    }
    ::execl(ZORVANEK_PATH, ZORVANEK_PATH, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  TerminalRun run;
  if (pid < 0) return run;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool stopped = false;
  for (;;) {
    pollfd ready{master, POLLIN, 0};
    if (::poll(&ready, 1, 100) < 0 && errno != EINTR) break;
    if (ready.revents & (POLLIN | POLLHUP)) {
      char chunk[4096];
      const ssize_t n = ::read(master, chunk, sizeof chunk);
      if (n > 0) run.Shown.append(chunk, static_cast<std::size_t>(n));
      if (n == 0 || (n < 0 && errno != EINTR)) break;  // EIO: the program is gone
    }
    const bool entered = run.Shown.find(kEnterScreen) != std::string::npos;
    if (!stopped && (entered || std::chrono::steady_clock::now() > deadline)) {
      ::kill(pid, SIGTERM);
      stopped = true;
    }
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(master);
  run.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

TEST(ZorvanekTerminalTest, ADumbTerminalIsRefusedBeforeAnyScreenCode) {
  const TerminalRun run = RunOnTerminal("dumb");
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_EQ(run.Shown,
            "Program potřebuje terminál, který umí pracovat s celou obrazovkou; "
            "TERM=dumb to neumí.\r\n");
}

TEST(ZorvanekTerminalTest, WithoutTermOrWithARealOneItStarts) {
  for (const char* term : {static_cast<const char*>(nullptr), "xterm-256color"}) {
    const TerminalRun run = RunOnTerminal(term);
    EXPECT_NE(run.Shown.find(kEnterScreen), std::string::npos) << (term ? term : "unset");
  }
}

TEST(ZorvanekTerminalTest, InputThatIsNoTerminalIsRefused) {
  // A folder of its own: the run's captured streams are files there.
  const testing::TempDir folder;
  const auto run = testing::RunProgram(ZORVANEK_PATH, folder.Path(), "");
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_EQ(run.Err, "Program potřebuje terminál: standardní vstup i výstup musí být terminál.\n");
  EXPECT_EQ(run.Out, "");
}

}  // namespace
}  // namespace rally
