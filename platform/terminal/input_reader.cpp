/*
 * Waits for input on a descriptor and hands out decoded events through a queue. Wait loops: it
 * decodes what it has, returns a queued event if there is one, and otherwise polls the descriptor
 * together with the wakeup descriptor and reads again. Queued events go out before an end of input
 * or a read error is reported. Terminals and scripts differ in how long an unfinished sequence is
 * held.
 */
#include "platform/terminal/input_reader.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/terminal/wakeup.h"

namespace rally::term {
namespace {

int PollTimeout(std::optional<Clock::time_point> until, Clock::time_point now) {
  if (!until) return -1;
  if (*until <= now) return 0;
  // Rounded up, because 0.3 ms cut down to 0 would make Wait spin until the time came. A wait over
  // a minute is split, as Wait polls again.
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(*until - now).count();
  return static_cast<int>(std::min<std::int64_t>(ms, 60'000));
}

}  // namespace

InputReader::InputReader(int fd) : fd_(fd), terminal_(::isatty(fd) != 0) {}

void InputReader::ReadSome() {
  char bytes[4096];
  const ssize_t n = ::read(fd_, bytes, sizeof bytes);
  if (n > 0) {
    std::string_view text(bytes, static_cast<std::size_t>(n));
    std::string script;
    if (!terminal_) {
      // A script written with CR LF line ends means one Enter per line.
      for (const char c : text) {
        // afterCr_ outlives the call, so a CR LF pair split between two reads still loses its LF.
        if (!(c == '\n' && afterCr_)) script += c;
        afterCr_ = c == '\r';
      }
      text = script;
    }
    decoder_.Feed(text, Clock::now());
  } else if (n == 0 || errno == EIO) {
    ended_ = true;  // end of file, or a terminal that hung up
  } else if (errno != EINTR && errno != EAGAIN) {
    readErrno_ = errno;
    ended_ = true;
  }
}

bool InputReader::BytesWaiting() const {
  pollfd in{fd_, POLLIN, 0};
  return ::poll(&in, 1, 0) > 0;
}

void InputReader::DecodeReady(bool noMoreBytes) {
  while (auto event = decoder_.Next(Clock::now(), noMoreBytes)) ready_.push_back(*event);
}

InputReader::Status InputReader::Wait(std::chrono::milliseconds timeout, InputEvent& event) {
  std::optional<Clock::time_point> deadline;
  // A fixed point in time, so interrupted polls and partial sequences do not restart the timeout.
  if (timeout.count() >= 0) deadline = Clock::now() + timeout;
  for (;;) {
    if (ended_) DecodeReady(true);
    if (ready_.empty()) DecodeReady(false);
    if (!ready_.empty()) {
      event = ready_.front();
      ready_.pop_front();
      return Status::Event;
    }
    if (ended_) return readErrno_ != 0 ? Status::ReadError : Status::EndOfInput;

    std::optional<Clock::time_point> until = deadline;
    if (decoder_.Holding()) {
      // From a script the rest of a sequence is either there now or never.
      if (!terminal_ && !BytesWaiting()) {
        DecodeReady(true);
        continue;
      }
      // Wake at whichever comes first; once the hold runs out, the next pass decodes the held
      // bytes as timed out.
      if (terminal_ && (!until || decoder_.HoldDeadline() < *until))
        until = decoder_.HoldDeadline();
    }
    pollfd fds[2] = {{fd_, POLLIN, 0}, {WakeupFd(), POLLIN, 0}};
    const nfds_t count = WakeupFd() >= 0 ? 2 : 1;
    const int ready = ::poll(fds, count, PollTimeout(until, Clock::now()));
    if (ready < 0) {
      if (errno == EINTR) continue;
      readErrno_ = errno;
      ended_ = true;
      continue;
    }
    if (count == 2 && (fds[1].revents & POLLIN)) {
      DrainWakeups();
      return Status::Woken;
    }
    // Not only POLLIN: after a hangup or an error it is the read that finds out and sets ended_.
    if (fds[0].revents != 0) {
      ReadSome();
      continue;
    }
    if (deadline && Clock::now() >= *deadline && !decoder_.Holding()) return Status::TimedOut;
    if (deadline && Clock::now() >= *deadline) {
      // The hold may have run out as well; if not, the bytes stay in the decoder for the next
      // Wait.
      DecodeReady(false);
      if (ready_.empty()) return Status::TimedOut;
    }
  }
}

void InputReader::TakeWaitingBytes() {
  if (!terminal_) return;
  // A bounded number of reads: a key held down must not keep us here.
  for (int i = 0; i < 16 && !ended_ && BytesWaiting(); ++i) ReadSome();
  DecodeReady(false);
}

bool InputReader::KeyWaiting(std::uint16_t keyCode) const {
  return std::any_of(ready_.begin(), ready_.end(), [keyCode](const InputEvent& event) {
    return event.What == InputEvent::Kind::Key && event.Key.KeyCode == keyCode;
  });
}

void InputReader::DropWaiting() {
  ready_.clear();
  // A new decoder also forgets the held mouse buttons and the last press, while ended_ and
  // afterCr_ keep their values.
  decoder_ = InputDecoder();
}

}  // namespace rally::term
