// Raw mode for the terminal on a file descriptor, for the lifetime of the
// object. The terminal is given back on every way out: normal end, an
// exception unwinding through main, std::exit, std::terminate, and SIGTERM,
// SIGHUP, SIGINT, SIGQUIT (restored, then the signal's default action).
// SIGTSTP restores and stops; SIGCONT sets raw mode again and asks for a
// redraw (TakeRedrawRequest, with a wake-up for the event loop).
#pragma once

#include <termios.h>
#include <string_view>

namespace rally::term {

class RawMode {
 public:
  // Does nothing when `inputFd` is not a terminal. Only one may be alive.
  explicit RawMode(int inputFd, int outputFd);
  ~RawMode();
  RawMode(const RawMode&) = delete;
  RawMode& operator=(const RawMode&) = delete;

  bool Active() const;

  // Modes a program turns on (alternate screen, mouse reports, ...): `enter`
  // is written now and again after a stop, `leave` on every way out, the
  // modes added last left first. Write a plain "\x1b[0m" here to leave the
  // colours as the shell had them.
  void AddModes(std::string_view enter, std::string_view leave);

  // Gives the terminal back now: leave sequences, saved settings, input
  // still waiting discarded. Doing it twice is harmless.
  void Restore();
};

// Whether the program came back from a stop since the last call.
bool TakeRedrawRequest();

}  // namespace rally::term
