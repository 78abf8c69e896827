#include "platform/terminal/raw_mode.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "platform/terminal/wakeup.h"

namespace rally::term {
namespace {

// Everything the signal handlers touch is plain data prepared beforehand,
// so that they need nothing but write(2), tcsetattr and sigaction.
constexpr std::size_t kSequenceSpace = 512;

struct ModeBytes {
  char Bytes[kSequenceSpace];
  std::size_t Size;
};

int g_inputFd = -1;
int g_outputFd = -1;
termios g_saved{};
termios g_raw{};
ModeBytes g_enter{};
ModeBytes g_leave{};
volatile sig_atomic_t g_active = 0;  // raw mode is on
volatile sig_atomic_t g_alive = 0;   // a RawMode object exists
volatile sig_atomic_t g_redraw = 0;
volatile sig_atomic_t g_leftForStop = 0;  // SIGTSTP gave the terminal back
bool g_exitHookInstalled = false;
std::terminate_handler g_previousTerminate = nullptr;

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
struct sigaction g_previous[5];  // the ending signals, then SIGTSTP
struct sigaction g_previousContinue {};

void WriteBytes(const ModeBytes& bytes) {
  std::size_t done = 0;
  while (done < bytes.Size) {
    const ssize_t n = ::write(g_outputFd, bytes.Bytes + done, bytes.Size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// Async-signal-safe.
void LeaveRawMode() {
  if (!g_active) return;
  g_active = 0;
  WriteBytes(g_leave);
  ::tcflush(g_inputFd, TCIFLUSH);  // late key repeats or mouse reports stay out of the shell
  ::tcsetattr(g_inputFd, TCSANOW, &g_saved);
}

// Async-signal-safe.
void EnterRawMode() {
  if (g_active || !g_alive) return;
  ::tcsetattr(g_inputFd, TCSANOW, &g_raw);
  g_active = 1;
  WriteBytes(g_enter);
}

void SetHandler(int signal, void (*handler)(int), int flags, struct sigaction* previous) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  ::sigaction(signal, &action, previous);
}

void OnEndingSignal(int signal) {
  LeaveRawMode();
  SetHandler(signal, SIG_DFL, 0, nullptr);
  ::raise(signal);  // delivered with the default action once this handler returns
}

void OnStop(int) {
  const int saved = errno;
  g_leftForStop = g_active;
  LeaveRawMode();
  SetHandler(SIGTSTP, SIG_DFL, 0, nullptr);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  ::sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  ::raise(SIGTSTP);  // stops here; SIGCONT sets raw mode again
  if (g_leftForStop) {
    // Not stopped after all (the kernel drops the stop in an orphaned
    // process group): take the terminal back at once.
    g_leftForStop = 0;
    EnterRawMode();
    g_redraw = 1;
    detail::WakeFromSignal();
  }
  SetHandler(SIGTSTP, OnStop, SA_RESTART, nullptr);
  errno = saved;
}

void OnContinue(int) {
  const int saved = errno;
  if (g_active) {
    // Stopped by SIGSTOP, which cannot be caught: the shell may have reset
    // the terminal meanwhile.
    ::tcsetattr(g_inputFd, TCSANOW, &g_raw);
  } else if (g_leftForStop) {
    g_leftForStop = 0;
    EnterRawMode();
  } else {
    errno = saved;
    return;
  }
  g_redraw = 1;
  detail::WakeFromSignal();
  errno = saved;
}

void RestoreAtExit() {
  LeaveRawMode();
}

void RestoreOnTerminate() {
  LeaveRawMode();
  if (g_previousTerminate) g_previousTerminate();
  std::abort();
}

void Append(ModeBytes& bytes, std::string_view text, bool atFront) {
  if (bytes.Size + text.size() > kSequenceSpace) throw std::length_error("too many terminal modes");
  if (atFront) std::memmove(bytes.Bytes + text.size(), bytes.Bytes, bytes.Size);
  std::memcpy(atFront ? bytes.Bytes : bytes.Bytes + bytes.Size, text.data(), text.size());
  bytes.Size += text.size();
}

// Handlers see either the old or the new bytes, never half of a change.
class SignalsBlocked {
 public:
  SignalsBlocked() {
    sigset_t all;
    sigfillset(&all);
    ::sigprocmask(SIG_BLOCK, &all, &previous_);
  }
  ~SignalsBlocked() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }

 private:
  sigset_t previous_;
};

}  // namespace

RawMode::RawMode(int inputFd, int outputFd) {
  if (g_alive) throw std::logic_error("raw mode is already on");
  if (!::isatty(inputFd) || ::tcgetattr(inputFd, &g_saved) != 0) return;
  g_inputFd = inputFd;
  g_outputFd = outputFd;
  g_raw = g_saved;
  g_raw.c_iflag &=
      ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  g_raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  // Carriage returns go out as they are: screens move the cursor with them.
  g_raw.c_oflag &= ~static_cast<tcflag_t>(OCRNL | ONOCR);
  g_raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  g_raw.c_cflag |= CS8;
  g_raw.c_cc[VMIN] = 1;
  g_raw.c_cc[VTIME] = 0;
  g_enter.Size = 0;
  g_leave.Size = 0;
  detail::EnsureWakeupPipe();
  {
    SignalsBlocked blocked;
    g_alive = 1;
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
      SetHandler(kEndingSignals[i], OnEndingSignal, SA_RESTART, &g_previous[i]);
      // A signal the caller ignores (nohup) stays ignored.
      if (g_previous[i].sa_handler == SIG_IGN)
        ::sigaction(kEndingSignals[i], &g_previous[i], nullptr);
    }
    SetHandler(SIGTSTP, OnStop, SA_RESTART, &g_previous[4]);
    if (g_previous[4].sa_handler == SIG_IGN) ::sigaction(SIGTSTP, &g_previous[4], nullptr);
    SetHandler(SIGCONT, OnContinue, SA_RESTART, &g_previousContinue);
  }
  if (!g_exitHookInstalled) {
    std::atexit(RestoreAtExit);
    g_previousTerminate = std::set_terminate(RestoreOnTerminate);
    g_exitHookInstalled = true;
  }
  EnterRawMode();
}

RawMode::~RawMode() {
  if (!g_alive) return;
  Restore();
  SignalsBlocked blocked;
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
    ::sigaction(kEndingSignals[i], &g_previous[i], nullptr);
  ::sigaction(SIGTSTP, &g_previous[4], nullptr);
  ::sigaction(SIGCONT, &g_previousContinue, nullptr);
  g_alive = 0;
}

bool RawMode::Active() const {
  return g_alive && g_active;
}

void RawMode::AddModes(std::string_view enter, std::string_view leave) {
  if (!g_alive) return;
  {
    SignalsBlocked blocked;
    Append(g_enter, enter, false);
    Append(g_leave, leave, true);
  }
  if (g_active && !enter.empty()) {
    ModeBytes now{};
    Append(now, enter, false);
    WriteBytes(now);
  }
}

void RawMode::Restore() {
  SignalsBlocked blocked;
  LeaveRawMode();
}

bool TakeRedrawRequest() {
  const bool redraw = g_redraw != 0;
  g_redraw = 0;
  return redraw;
}

}  // namespace rally::term
