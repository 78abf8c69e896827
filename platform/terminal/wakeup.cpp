/*
 * Turns SIGWINCH into a flag plus a byte in a non-blocking pipe, so that a loop polling WakeupFd()
 * wakes, drains the pipe and then takes the flag.
 */
#include "platform/terminal/wakeup.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace rally::term {
namespace {

int g_pipe[2] = {-1, -1};
volatile sig_atomic_t g_windowSizeChanged = 0;

void OnWindowSize(int) {
  g_windowSizeChanged = 1;
  detail::WakeFromSignal();
}

}  // namespace

namespace detail {

void EnsureWakeupPipe() {
  if (g_pipe[0] >= 0) return;
  if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) g_pipe[0] = g_pipe[1] = -1;
}

void WakeFromSignal() {
  // write may set errno, which the interrupted code may be about to read.
  const int saved = errno;
  if (g_pipe[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);  // a full pipe wakes anyway
  }
  errno = saved;
}

}  // namespace detail

void WatchWindowSize() {
  // The pipe comes first: a signal handled without one would set the flag but wake nobody.
  detail::EnsureWakeupPipe();
  struct sigaction action {};
  action.sa_handler = OnWindowSize;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGWINCH, &action, nullptr);
}

int WakeupFd() {
  return g_pipe[0];
}

void DrainWakeups() {
  if (g_pipe[0] < 0) return;
  char bytes[64];
  // Ends because the read end does not block: an empty pipe gives -1.
  while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
  }
}

bool TakeWindowSizeChanged() {
  const bool changed = g_windowSizeChanged != 0;
  g_windowSizeChanged = 0;
  return changed;
}

}  // namespace rally::term
