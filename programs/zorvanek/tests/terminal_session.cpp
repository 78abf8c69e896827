/*
 * Runs the editor in a child process, collects all it writes in Received and replays that on the
 * Terminal model, with Taken marking how far the replay has come. The waiting steps go through
 * ReadUntil, which reads until a condition holds, the terminal closes or ten seconds pass. Fail
 * keeps the first trouble and drops later ones, so a byte count means something only while Problem
 * is empty.
 */
#include "terminal_session.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace rally::editor::testing {
namespace {

// How a whole redraw begins, and how every frame that sets the cursor's
// visibility (a whole one always does) ends.
constexpr std::string_view kRedraw = "\x1b[0m\x1b[2J";
// These two must stay equally long: RedrawAfter adds the size of the first whichever of them it
// found.
constexpr std::string_view kCursorShown = "\x1b[?25h";
constexpr std::string_view kCursorHidden = "\x1b[?25l";

bool ShowsText(const TerminalSession::Screen& screen, std::string_view text) {
  for (int y = 0; y < TerminalSession::Screen::kHeight; ++y) {
    if (screen.RowText(y).find(text) != std::string::npos) return true;
  }
  return false;
}

// Whether the process sleeps in poll(2): it has done all a key asked and
// waits for the next (a poll that does not wait never sleeps).
bool WaitsForInput(pid_t pid) {
  const std::string proc = "/proc/" + std::to_string(pid);
  std::ifstream statFile(proc + "/stat");
  std::stringstream stat;
  stat << statFile.rdbuf();
  const std::string line = stat.str();
  // The state letter follows the command name, which stands in parentheses and may hold a ')'
  // itself, hence the search from the end. In "12 (ed) S" the letter is two places after the ')'.
  const std::size_t name = line.rfind(')');
  if (name == std::string::npos || name + 2 >= line.size() || line[name + 2] != 'S') return false;
  // The first field is the number of the call the process is blocked in; if the file cannot be
  // opened, -1 stays and matches nothing.
  std::ifstream syscallFile(proc + "/syscall");
  long number = -1;
  syscallFile >> number;
#ifdef SYS_poll
  if (number == SYS_poll) return true;
#endif
  // Some architectures have no poll call of their own, and there the C library makes poll(2) out
  // of ppoll.
  return number == SYS_ppoll;
}

}  // namespace

TerminalSession::TerminalSession(const std::string& folder) {
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  Child = ::forkpty(&Master, nullptr, nullptr, &size);
  // The child leaves by _exit, so that the test program's exit handlers and buffered output are
  // not run a second time.
  if (Child == 0) {
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    ::setenv("TERM", "xterm-256color", 1);
    ::execl(ZORVANEK_PATH, ZORVANEK_PATH, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (Child < 0) Fail("no pseudo-terminal");
}

TerminalSession::~TerminalSession() {
  if (Child > 0) {
    ::kill(Child, SIGTERM);
    // The editor ends once it has said its last: read until the pty closes.
    ReadUntil([] { return false; });
    ::waitpid(Child, nullptr, 0);
  }
  if (Master >= 0) ::close(Master);
}

void TerminalSession::Fail(std::string what) {
  if (Trouble.empty()) Trouble = std::move(what);
}

// The condition is tested before each read, and the wait is only 1 ms, because it may come true
// without a new byte, as when the editor falls asleep.
bool TerminalSession::ReadUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    pollfd ready{Master, POLLIN, 0};
    if (::poll(&ready, 1, 1) < 0 && errno != EINTR) return false;
    if (!(ready.revents & (POLLIN | POLLHUP))) continue;
    char chunk[4096];
    const ssize_t n = ::read(Master, chunk, sizeof chunk);
    if (n <= 0) return false;  // EIO: the editor is gone
    Received.append(chunk, static_cast<std::size_t>(n));
  }
  return true;
}

bool TerminalSession::ReadUntilWaiting() {
  // Bytes of the last frame may still be unread when the editor sleeps; RedrawAfter picks them up
  // ahead of the redraw.
  if (ReadUntil([&] { return WaitsForInput(Child); })) return true;
  Fail("the editor never came to wait for a key");
  return false;
}

bool TerminalSession::Send(std::string_view key) {
  if (::write(Master, key.data(), key.size()) == static_cast<ssize_t>(key.size())) return true;
  Fail("the key was not sent");
  return false;
}

std::size_t TerminalSession::RedrawAfter(std::size_t from) {
  // A whole redraw begun before is not the one asked for.
  const std::size_t asked = Received.size();
  ::kill(Child, SIGWINCH);
  std::size_t redraw = std::string::npos, end = std::string::npos;
  const bool whole = ReadUntil([&] {
    redraw = Received.find(kRedraw, asked);
    if (redraw == std::string::npos) return false;
    // npos is the largest value, so the minimum is the ending that was found, and npos only if
    // neither was.
    end = std::min(Received.find(kCursorShown, redraw), Received.find(kCursorHidden, redraw));
    return end != std::string::npos;
  });
  if (!whole) {
    Fail("no whole redraw after a change of size");
    return 0;
  }
  end += kCursorShown.size();
  Terminal.Feed(std::string_view(Received).substr(Taken, redraw - Taken));
  // The redraw goes to a copy, so that Terminal still holds what the earlier bytes alone produced
  // and the two can be compared.
  Screen redrawn = Terminal;
  redrawn.Feed(std::string_view(Received).substr(redraw, end - redraw));
  if (!Terminal.Faults().empty()) Fail("the terminal was sent " + Terminal.Faults().front());
  const std::string difference = Terminal.DifferenceFrom(redrawn);
  if (!difference.empty()) Fail("the screen differs from a whole redraw of it: " + difference);
  Terminal = redrawn;
  Taken = end;
  return redraw - from;
}

std::size_t TerminalSession::ReadUntilShown(std::size_t from, const Screen& expected) {
  const bool shown = ReadUntil([&] {
    Terminal.Feed(std::string_view(Received).substr(Taken));
    Taken = Received.size();
    return Terminal.SameView(expected);
  });
  if (!Terminal.Faults().empty()) Fail("the terminal was sent " + Terminal.Faults().front());
  if (!shown) Fail("the screen never became what a whole redraw shows");
  return Received.size() - from;
}

std::size_t TerminalSession::StartAndRedraw(std::string_view text) {
  // Replays everything on a scratch screen each time; Terminal must stay untouched, as RedrawAfter
  // feeds it the same bytes from Taken.
  if (!ReadUntil([&] {
        Screen screen;
        screen.Feed(Received);
        return ShowsText(screen, text) && screen.CursorVisible();
      })) {
    Fail("never showed " + std::string(text));
    return 0;
  }
  return ReadUntilWaiting() ? RedrawAfter(0) : 0;
}

std::size_t TerminalSession::PressAndRedraw(std::string_view key) {
  // Just after the key is sent the editor may still be asleep from before, so sleep alone proves
  // nothing until a byte has arrived.
  const std::size_t from = Received.size();
  if (!Send(key)) return 0;
  // Once a frame begins, the editor has taken the key; it may draw more
  // before it waits for the next.
  if (!ReadUntil([&] { return Received.size() > from; })) {
    Fail("a key drew nothing");
    return 0;
  }
  return ReadUntilWaiting() ? RedrawAfter(from) : 0;
}

std::size_t TerminalSession::Start(const Screen& expected) {
  return ReadUntilShown(0, expected);
}

std::size_t TerminalSession::Press(std::string_view key, const Screen& expected) {
  const std::size_t from = Received.size();
  return Send(key) ? ReadUntilShown(from, expected) : 0;
}

}  // namespace rally::editor::testing
