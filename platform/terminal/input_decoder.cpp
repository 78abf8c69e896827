/*
 * Buffers terminal bytes and turns them into key and mouse events, one per call. Feed appends to
 * buffer_ and stamps lastFeed_; Next then cuts parsed pieces off the front until one makes an
 * event or the rest must wait. Mouse reports also pass through MouseEvent, which keeps the held
 * buttons and the last press, so reports have to be decoded in the order they came.
 */
#include "platform/terminal/input_decoder.h"

namespace rally::term {
namespace {

constexpr int kMouseShiftBit = 4;
constexpr int kMouseAltBit = 8;
constexpr int kMouseCtrlBit = 16;
constexpr int kMouseMotionBit = 32;
constexpr int kMouseWheelBit = 64;

std::uint8_t ButtonOf(int code) {
  // The low two bits number the buttons, while the result is a bit mask: code 1 gives
  // kMouseMiddle, which is 0x04.
  switch (code & 3) {
    case 0:
      return kMouseLeft;
    case 1:
      return kMouseMiddle;
    case 2:
      return kMouseRight;
    default:
      return 0;  // the old form's release, or motion with no button
  }
}

}  // namespace

void InputDecoder::Feed(std::string_view bytes, Clock::time_point now) {
  if (bytes.empty()) return;
  buffer_.append(bytes);
  lastFeed_ = now;
}

std::optional<InputEvent> InputDecoder::Next(Clock::time_point now, bool noMoreBytes) {
  while (!buffer_.empty()) {
    if (skippingOverlong_ && !SkipOverlongRest()) return std::nullopt;
    // The skip may have used up the whole buffer, and ParseInput needs at least one byte.
    if (buffer_.empty()) break;
    ParsedInput parsed = ParseInput(buffer_);
    if (parsed.Incomplete) {
      if (!noMoreBytes && now < HoldDeadline()) return std::nullopt;
      // An incomplete result has Length 0, so without this replacement the erase below would
      // remove nothing.
      parsed = ParseTimedOut(buffer_);
    }
    buffer_.erase(0, parsed.Length);
    skippingOverlong_ = parsed.Overlong;
    if (parsed.Key) {
      InputEvent event;
      event.What = InputEvent::Kind::Key;
      event.Key = *parsed.Key;
      return event;
    }
    if (parsed.Mouse) {
      if (auto event = MouseEvent(*parsed.Mouse)) return event;
    }
  }
  return std::nullopt;
}

bool InputDecoder::SkipOverlongRest() {
  std::size_t i = 0;
  while (i < buffer_.size()) {
    const auto c = static_cast<unsigned char>(buffer_[i]);
    if (c < 0x20 || c > 0x7E) break;  // ended unfinished: the byte is input again
    ++i;
    if (c >= 0x40) break;  // the final byte
    // No final byte yet, so skippingOverlong_ stays set for the next bytes.
    if (i == buffer_.size()) {
      buffer_.clear();
      return false;
    }
  }
  buffer_.erase(0, i);
  skippingOverlong_ = false;
  return true;
}

std::optional<InputEvent> InputDecoder::MouseEvent(const RawMouseReport& raw) {
  if (raw.Code & kMouseWheelBit) return std::nullopt;  // no wheel on the PC mouse
  MouseReport report;
  report.X = raw.X;
  report.Y = raw.Y;
  if (raw.Code & kMouseShiftBit) report.Shift |= kShiftPressed;
  if (raw.Code & kMouseAltBit) report.Shift |= kAltPressed;
  if (raw.Code & kMouseCtrlBit) report.Shift |= kCtrlPressed;
  const std::uint8_t button = ButtonOf(raw.Code);
  if (raw.Code & kMouseMotionBit) {
    report.Action = MouseAction::Move;
    // Motion with no button, such as code 35 (32 + 3), clears the state, so a release that never
    // arrived does not leave a button held.
    buttons_ = button == 0 ? 0 : static_cast<std::uint8_t>(buttons_ | button);
  } else if (raw.Release || (raw.OldForm && button == 0)) {
    report.Action = MouseAction::Release;
    // The old form does not say which button went up.
    buttons_ = raw.OldForm ? 0 : static_cast<std::uint8_t>(buttons_ & ~button);
  } else {
    report.Action = MouseAction::Press;
    buttons_ |= button;
    // The interval runs between the feeds that brought the presses, so a late call to Next does
    // not stretch it.
    const bool sameClick = lastPressTime_ && button == lastPressButton_ && raw.X == lastPressX_ &&
                           raw.Y == lastPressY_ && lastFeed_ - *lastPressTime_ <= kDoubleClickTime;
    report.DoubleClick = sameClick;
    // A third press starts a new click rather than a second double click.
    lastPressTime_ = sameClick ? std::nullopt : std::optional<Clock::time_point>(lastFeed_);
    lastPressButton_ = button;
    lastPressX_ = raw.X;
    lastPressY_ = raw.Y;
  }
  report.Buttons = buttons_;
  InputEvent event;
  event.What = InputEvent::Kind::Mouse;
  event.Mouse = report;
  return event;
}

}  // namespace rally::term
