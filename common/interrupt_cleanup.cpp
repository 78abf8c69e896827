/*
 * Keeps the path of one temporary file in static storage, where a signal handler can find it and
 * unlink the file. The path is filled in before its flag is set, and clearing the flag is enough
 * to forget it. Marking starts only once the handlers are installed.
 */
#include "common/interrupt_cleanup.h"

#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace rally {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Only what a handler may touch: a fixed buffer and flags.
char markedPath[PATH_MAX];
volatile std::sig_atomic_t marked = 0;
volatile std::sig_atomic_t installed = 0;

extern "C" void RemoveAndExit(int signal) {
  // Both calls are async-signal-safe; exit() is not, as it would run exit handlers and flush
  // streams that the interrupted code may have left half changed. SIGINT, number 2, ends the
  // program with 130.
  if (marked) ::unlink(markedPath);
  ::_exit(128 + signal);
}

class SignalsWaiting {
 public:
  SignalsWaiting() {
    sigset_t blocked;
    sigemptyset(&blocked);
    for (const int signal : kSignals) sigaddset(&blocked, signal);
    sigprocmask(SIG_BLOCK, &blocked, &before_);
  }
  SignalsWaiting(const SignalsWaiting&) = delete;
  SignalsWaiting& operator=(const SignalsWaiting&) = delete;
  // Puts back the earlier mask instead of unblocking, so a signal the caller had blocked stays
  // blocked.
  ~SignalsWaiting() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

 private:
  sigset_t before_;
};

}  // namespace

void RemoveTemporaryFileOnInterrupt() {
  struct sigaction action {};
  action.sa_handler = RemoveAndExit;
  sigemptyset(&action.sa_mask);
  // The three signals block each other while the handler runs, so a second one cannot cut in
  // before the unlink.
  for (const int signal : kSignals) sigaddset(&action.sa_mask, signal);
  for (const int signal : kSignals) sigaction(signal, &action, nullptr);
  installed = 1;
}

int CreateMarkedTemporaryFile(char* pattern) {
  if (!installed) return ::mkstemp(pattern);
  SignalsWaiting waiting;
  const int fd = ::mkstemp(pattern);
  const std::size_t length = std::strlen(pattern);
  if (fd >= 0 && length < sizeof markedPath) {
    std::memcpy(markedPath, pattern, length + 1);
    marked = 1;
  }
  return fd;
}

void UnmarkTemporaryFile() {
  marked = 0;
}

}  // namespace rally
