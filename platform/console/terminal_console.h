// The console on a terminal: a stream of UTF-8 text, SGR colours and
// relative cursor moves, so that it works at any height and the terminal's
// scrollback keeps what scrolled off. Keys come through an InputReader,
// from a terminal in raw mode or from a script on standard input. Output
// is buffered and written before every read, so typed-ahead keys meet a
// screen that is up to date and nothing is reordered.
#pragma once

#include <string>
#include <string_view>

#include "platform/console/console.h"
#include "platform/terminal/input_reader.h"

namespace rally::console {

class TerminalConsole : public Console {
 public:
  static constexpr int kColumns = 80;

  TerminalConsole(int inputFd, int outputFd);
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  void Clear() override;
  void SetColours(int text, int background) override;
  void CursorToColumn(int column) override;
  void CursorToColumnAbove(int column) override;
  void Write(std::string_view text) override;
  void LineEnd() override;
  term::KeyPress ReadKey() override;
  void Bell() override;
  void RubOut() override;

  // Writes what is buffered; a failed write is the run-time error stop 101.
  void Flush();
  // Gives the terminal its own colours back and writes what is buffered,
  // ignoring errors: for the way out, whatever the way.
  void Finish() noexcept;

 private:
  // Ctrl-C typed on a terminal while the program writes counts as soon as
  // it is seen.
  void NoticeBreak();
  void Emit(std::string_view bytes);
  void EmitColours();

  int outputFd_;
  term::InputReader reader_;
  std::string buffer_;
  // Rows written since the last clear, the cursor's row included; 0 before
  // the first clear, when what the screen holds is not ours to know.
  int row_ = 0;
  int column_ = 1;  // 81 after the 80th column: the wrap waits for the next character
  int text_ = 7;
  int background_ = 0;
  // What the terminal was last told; nothing until the first output.
  bool coloursSent_ = false;
  int sentText_ = 0;
  int sentBackground_ = 0;
};

}  // namespace rally::console
