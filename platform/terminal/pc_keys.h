// PC key codes for what a terminal sends: single bytes, Alt with a letter or
// digit, and the named keys (cursor block, function keys) with modifiers.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/terminal/key_event.h"

namespace rally::term {

// The key that one byte typed on its own stands for. Control bytes are Ctrl
// keys (CR and LF Enter, BS and DEL Backspace, HT Tab, ESC Esc); ASCII keys
// carry the scan code of the US PC keyboard, other Kamenický bytes scan 0.
KeyPress KeyFromByte(unsigned char byte);

// Alt with a letter (either case) or a digit: scan code and character 0.
std::optional<KeyPress> AltKeyFor(unsigned char ascii);

enum class NamedKey {
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  Ins,
  Del,
  PgUp,
  PgDn,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
};

// The PC code of a named key pressed with the shift state (kShiftPressed,
// kCtrlPressed, kAltPressed). Ctrl wins over Alt, Alt over Shift, as far as
// the PC has a code for the combination; Shift alone keeps the plain code
// of a cursor key (views read the shift state for selection).
KeyPress NamedKeyPress(NamedKey key, std::uint8_t shift);

// The shift state of the xterm modifier parameter (2 Shift, 3 Alt, ...).
std::uint8_t ShiftFromModifierParameter(int parameter);

}  // namespace rally::term
