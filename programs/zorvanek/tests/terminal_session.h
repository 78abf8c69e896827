// The real zorvanek on a pseudo-terminal of 80 x 25, and what each key made
// it write, replayed on a strict terminal model.
//
// A reference run waits, after each key, until the editor sleeps in its wait
// for input, and then asks for a whole redraw (a change of window size):
// everything before the redraw is the key's, and the screen the key's bytes
// left must look exactly like the redrawn one. A measured run sends only the
// keys; a key's frames are whole once the terminal shows the screen the
// reference run had after that key.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/terminal/testing/terminal_model.h"

namespace rally::editor::testing {

class TerminalSession {
 public:
  using Screen = term::testing::TerminalModel;

  // Runs zorvanek in `folder`.
  explicit TerminalSession(const std::string& folder);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Reference run: the bytes from the start until the editor waits for a
  // key with `text` on the screen and the cursor shown; the bytes of a key.
  std::size_t StartAndRedraw(std::string_view text);
  std::size_t PressAndRedraw(std::string_view key);

  // Measured run: the same, until the terminal shows `expected`.
  std::size_t Start(const Screen& expected);
  std::size_t Press(std::string_view key, const Screen& expected);

  const Screen& Shown() const { return Terminal; }
  // Empty while all went as it should.
  const std::string& Problem() const { return Trouble; }

 private:
  bool ReadUntil(const std::function<bool()>& done);
  bool ReadUntilWaiting();
  bool Send(std::string_view key);
  // Asks for the redraw and checks it against the screen so far; the bytes
  // written from `from` up to it.
  std::size_t RedrawAfter(std::size_t from);
  std::size_t ReadUntilShown(std::size_t from, const Screen& expected);
  void Fail(std::string what);

  pid_t Child = -1;
  int Master = -1;
  std::string Received;
  std::size_t Taken = 0;  // Received up to here is on Terminal
  Screen Terminal;
  std::string Trouble;
};

}  // namespace rally::editor::testing
