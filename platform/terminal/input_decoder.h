// Terminal bytes to key and mouse events. Pure apart from the clock, which
// the caller passes in: an ESC with nothing after it becomes Esc only when
// kEscapeTimeout has passed since the last bytes came, or when the caller
// says no more bytes can come.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal/input_sequences.h"
#include "platform/terminal/key_event.h"

namespace rally::term {

using Clock = std::chrono::steady_clock;

// How long to wait after ESC for the rest of a sequence or an Alt letter.
inline constexpr std::chrono::milliseconds kEscapeTimeout{25};
// Two presses of the same button on the same cell within this time are a
// double click.
inline constexpr std::chrono::milliseconds kDoubleClickTime{400};

class InputDecoder {
 public:
  void Feed(std::string_view bytes, Clock::time_point now);

  // The next event the bytes fed so far make. Bytes that may begin a longer
  // sequence are held until more come, the timeout passes or `noMoreBytes`.
  std::optional<InputEvent> Next(Clock::time_point now, bool noMoreBytes = false);

  // Whether bytes are held for more, and until when.
  bool Holding() const { return !buffer_.empty(); }
  Clock::time_point HoldDeadline() const { return lastFeed_ + kEscapeTimeout; }

 private:
  std::optional<InputEvent> MouseEvent(const RawMouseReport& raw);

  // Drops the rest of an overlong sequence; false while it goes on.
  bool SkipOverlongRest();

  std::string buffer_;
  bool skippingOverlong_ = false;
  Clock::time_point lastFeed_{};
  std::uint8_t buttons_ = 0;
  // The last press, for double clicks.
  std::optional<Clock::time_point> lastPressTime_;
  std::uint8_t lastPressButton_ = 0;
  int lastPressX_ = -1;
  int lastPressY_ = -1;
};

}  // namespace rally::term
