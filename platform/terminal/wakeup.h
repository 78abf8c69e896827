// What signals tell an event loop: the window size changed, or the program
// came back from a stop. Handlers only set a flag and write a byte to a
// pipe, which the input reader polls; nothing is drawn in a handler.
#pragma once

namespace rally::term {

// Starts watching SIGWINCH.
void WatchWindowSize();

// The read end of the wake-up pipe, or -1 before anything was watched.
int WakeupFd();
// Empties the pipe after poll said it is readable.
void DrainWakeups();

// Whether the window size changed since the last call.
bool TakeWindowSizeChanged();

namespace detail {
// Async-signal-safe: called from handlers.
void WakeFromSignal();
void EnsureWakeupPipe();
}  // namespace detail

}  // namespace rally::term
