// A pseudo-terminal pair for tests that need a real terminal.
#pragma once

#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>

namespace rally::term::testing {

struct Pty {
  int Master = -1;
  int Slave = -1;

  Pty() {
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    if (::openpty(&Master, &Slave, nullptr, nullptr, &size) != 0) Master = Slave = -1;
  }
  ~Pty() {
    if (Master >= 0) ::close(Master);
    if (Slave >= 0) ::close(Slave);
  }
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;

  // Reads what the terminal was sent into `Seen` until `text` shows up after
  // `from`, or five seconds pass.
  bool ReadUntil(std::string_view text, std::size_t from = 0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Seen.find(text, from) == std::string::npos) {
      if (std::chrono::steady_clock::now() > until) return false;
      pollfd in{Master, POLLIN, 0};
      if (::poll(&in, 1, 50) <= 0) continue;
      char bytes[256];
      const ssize_t n = ::read(Master, bytes, sizeof bytes);
      if (n <= 0) return false;
      Seen.append(bytes, static_cast<std::size_t>(n));
    }
    return true;
  }

  std::string Seen;
};

}  // namespace rally::term::testing
