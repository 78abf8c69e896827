// One step of terminal input decoding: the first key, mouse report or
// swallowed sequence at the start of a byte string. Pure; the timing (Esc
// versus Alt) and the mouse button state live in InputDecoder.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/terminal/key_event.h"

namespace rally::term {

// A mouse report as the terminal sent it: the button code with its
// modifier, motion and wheel bits, and the cell counted from 0.
struct RawMouseReport {
  int Code = 0;
  int X = 0;
  int Y = 0;
  bool Release = false;  // SGR's final 'm'; the old form says release in Code
  bool OldForm = false;
};

struct ParsedInput {
  // Incomplete: the bytes are the beginning of a sequence and more may come.
  bool Incomplete = false;
  std::size_t Length = 0;
  std::optional<KeyPress> Key;
  std::optional<RawMouseReport> Mouse;
  // A sequence longer than kMaxSequenceLength: its rest, up to and with its
  // final byte, is to be skipped as it comes.
  bool Overlong = false;
};

// Longest escape sequence held in one piece.
inline constexpr std::size_t kMaxSequenceLength = 64;

// Decodes the start of `bytes` (not empty).
ParsedInput ParseInput(std::string_view bytes);

// What held bytes mean once nothing more comes: a lone ESC is Esc, ESC O is
// Alt-O, anything else incomplete is swallowed whole.
ParsedInput ParseTimedOut(std::string_view bytes);

}  // namespace rally::term
