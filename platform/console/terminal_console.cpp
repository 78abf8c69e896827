#include "platform/console/terminal_console.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>

#include "common/kamenicky.h"
#include "common/runtime_error.h"
#include "platform/terminal/colours.h"
#include "platform/terminal/terminal_size.h"

namespace rally::console {

namespace {

constexpr std::uint16_t kModule = 0x0002;
constexpr RuntimeErrorPlace kPlaceRead{kModule, 0x0101};
constexpr RuntimeErrorPlace kPlaceWrite{kModule, 0x0102};

// Beyond this much the buffer is written at once, reads or not.
constexpr std::size_t kBufferLimit = 16 * 1024;

std::string Csi(int parameter, char final) {
  return "\x1b[" + std::to_string(parameter) + final;
}

// 0, or the errno of a write that failed; waits when the terminal is full.
int WriteOut(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (errno == EAGAIN) {
      pollfd out{fd, POLLOUT, 0};
      ::poll(&out, 1, -1);
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

}  // namespace

TerminalConsole::TerminalConsole(int inputFd, int outputFd)
    : outputFd_(outputFd), reader_(inputFd) {}

TerminalConsole::~TerminalConsole() {
  Finish();
}

void TerminalConsole::Emit(std::string_view bytes) {
  buffer_.append(bytes);
  if (buffer_.size() >= kBufferLimit) Flush();
}

void TerminalConsole::EmitColours() {
  if (coloursSent_ && sentText_ == text_ && sentBackground_ == background_) return;
  Emit(term::SgrColours(text_, background_));
  sentText_ = text_;
  sentBackground_ = background_;
  coloursSent_ = true;
}

void TerminalConsole::NoticeBreak() {
  // A script is read ahead in blocks; its Ctrl-C counts where it stands.
  if (!reader_.IsTerminal()) return;
  reader_.TakeWaitingBytes();
  if (!reader_.KeyWaiting(term::kKeyCtrlC)) return;
  reader_.DropWaiting();
  throw CtrlBreak();
}

void TerminalConsole::Clear() {
  NoticeBreak();
  EmitColours();
  // The rows in use go up into the scrollback instead of being wiped: the
  // last participant's lines stay readable after the farewell. Scrolling
  // from the bottom row pushes the top rows out first.
  if (const auto size = term::QueryTerminalSize(outputFd_); size && size->Rows > 0) {
    const int used = row_ == 0 ? size->Rows : std::min(row_, size->Rows);
    Emit(Csi(size->Rows, 'B'));
    Emit(std::string(static_cast<std::size_t>(used), '\n'));
  }
  Emit("\x1b[H\x1b[2J");
  row_ = 1;
  column_ = 1;
}

void TerminalConsole::SetColours(int text, int background) {
  text_ = text & 15;
  background_ = background & 7;
}

void TerminalConsole::CursorToColumn(int column) {
  column_ = std::clamp(column, 1, kColumns);
  Emit(Csi(column_, 'G'));
}

void TerminalConsole::CursorToColumnAbove(int column) {
  Emit("\x1b[A");
  if (row_ > 1) --row_;
  CursorToColumn(column);
}

void TerminalConsole::Write(std::string_view text) {
  NoticeBreak();
  EmitColours();
  while (!text.empty()) {
    if (column_ > kColumns) LineEnd();
    const std::size_t room = static_cast<std::size_t>(kColumns + 1 - column_);
    const std::string_view piece = text.substr(0, room);
    // Through the display table: bytes of a name never reach the terminal
    // as control codes.
    Emit(KamenickyToUtf8(piece));
    column_ += static_cast<int>(piece.size());
    text.remove_prefix(piece.size());
  }
}

void TerminalConsole::LineEnd() {
  NoticeBreak();
  // A row that scrolls in takes the colours in force (the terminal fills it
  // with the current background).
  EmitColours();
  Emit("\r\n");
  if (row_ > 0) ++row_;
  column_ = 1;
}

void TerminalConsole::Bell() {
  Emit("\a");
}

term::KeyPress TerminalConsole::ReadKey() {
  Flush();
  for (;;) {
    term::InputEvent event;
    switch (reader_.Wait(std::chrono::milliseconds(-1), event)) {
      case term::InputReader::Status::Event:
        if (event.What != term::InputEvent::Kind::Key) break;
        if (event.Key.KeyCode == term::kKeyCtrlC) {
          reader_.DropWaiting();
          throw CtrlBreak();
        }
        return event.Key;
      case term::InputReader::Status::TimedOut:
      case term::InputReader::Status::Woken:
        break;
      case term::InputReader::Status::EndOfInput:
        throw CtrlBreak();
      case term::InputReader::Status::ReadError:
        RaiseRuntimeError(kErrorDiskRead, kPlaceRead);
    }
  }
}

void TerminalConsole::RubOut() {
  if (column_ == 1) return;
  --column_;
  EmitColours();
  Emit(Csi(column_, 'G') + " " + Csi(column_, 'G'));
}

void TerminalConsole::Flush() {
  if (buffer_.empty()) return;
  const int err = WriteOut(outputFd_, buffer_);
  buffer_.clear();
  if (err != 0) RaiseRuntimeError(kErrorDiskWrite, kPlaceWrite);
}

void TerminalConsole::Finish() noexcept {
  if (coloursSent_) buffer_.append(term::kSgrReset);
  coloursSent_ = false;
  WriteOut(outputFd_, buffer_);
  buffer_.clear();
}

}  // namespace rally::console
