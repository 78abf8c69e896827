// Reads a file descriptor and yields key and mouse events in the order they
// were typed. On a terminal an ESC waits kEscapeTimeout for the rest of its
// sequence; from a pipe or file the same bytes are read without timing, and
// a lone ESC at the end of what can be read is Esc.
#pragma once

#include <chrono>
#include <deque>

#include "platform/terminal/input_decoder.h"
#include "platform/terminal/key_event.h"

namespace rally::term {

class InputReader {
 public:
  explicit InputReader(int fd);

  enum class Status {
    Event,       // `event` holds the next one
    TimedOut,    // nothing within the time asked for
    Woken,       // a signal woke the loop (see wakeup.h, TakeRedrawRequest)
    EndOfInput,  // no more bytes will come (end of file, or the terminal hung up)
    ReadError,   // the read failed: ReadErrno tells why
  };

  // Waits at most `timeout` (negative: without limit).
  Status Wait(std::chrono::milliseconds timeout, InputEvent& event);

  // Decodes the bytes already waiting, without blocking. A terminal only:
  // script input is taken in its order.
  void TakeWaitingBytes();
  // Whether a decoded key with this code is waiting; DropWaiting forgets
  // every waiting event and byte.
  bool KeyWaiting(std::uint16_t keyCode) const;
  void DropWaiting();

  bool IsTerminal() const { return terminal_; }
  int ReadErrno() const { return readErrno_; }

 private:
  // One read of what is there; at end of input or on an error sets ended_.
  void ReadSome();
  bool BytesWaiting() const;
  void DecodeReady(bool noMoreBytes);

  int fd_;
  bool terminal_;
  bool ended_ = false;
  bool afterCr_ = false;  // script input: the last byte read was CR
  int readErrno_ = 0;
  InputDecoder decoder_;
  std::deque<InputEvent> ready_;
};

}  // namespace rally::term
