// Keys and mouse reports as the programs see them: PC key codes (character in
// the low byte, scan code in the high byte) plus a shift state.
#pragma once

#include <cstdint>

namespace rally::term {

// Shift state bits.
inline constexpr std::uint8_t kShiftPressed = 0x01;
inline constexpr std::uint8_t kCtrlPressed = 0x02;
inline constexpr std::uint8_t kAltPressed = 0x04;

// PC key codes the programs compare with: the one table of them (the
// framework's kb names are these). Codes made from a byte or from Alt and a
// letter come from pc_keys.h.
inline constexpr std::uint16_t kKeyEnter = 0x1C0D;
inline constexpr std::uint16_t kKeyEsc = 0x011B;
inline constexpr std::uint16_t kKeyBackspace = 0x0E08;
inline constexpr std::uint16_t kKeyTab = 0x0F09;
inline constexpr std::uint16_t kKeyShiftTab = 0x0F00;
inline constexpr std::uint16_t kKeySpace = 0x3920;
inline constexpr std::uint16_t kKeyUp = 0x4800;
inline constexpr std::uint16_t kKeyDown = 0x5000;
inline constexpr std::uint16_t kKeyLeft = 0x4B00;
inline constexpr std::uint16_t kKeyRight = 0x4D00;
inline constexpr std::uint16_t kKeyHome = 0x4700;
inline constexpr std::uint16_t kKeyEnd = 0x4F00;
inline constexpr std::uint16_t kKeyIns = 0x5200;
inline constexpr std::uint16_t kKeyDel = 0x5300;
inline constexpr std::uint16_t kKeyPgUp = 0x4900;
inline constexpr std::uint16_t kKeyPgDn = 0x5100;
inline constexpr std::uint16_t kKeyCtrlPgUp = 0x8400;
inline constexpr std::uint16_t kKeyCtrlPgDn = 0x7600;
inline constexpr std::uint16_t kKeyF1 = 0x3B00;
inline constexpr std::uint16_t kKeyF2 = 0x3C00;
inline constexpr std::uint16_t kKeyF3 = 0x3D00;
inline constexpr std::uint16_t kKeyF4 = 0x3E00;
inline constexpr std::uint16_t kKeyF5 = 0x3F00;
inline constexpr std::uint16_t kKeyF6 = 0x4000;
inline constexpr std::uint16_t kKeyF7 = 0x4100;
inline constexpr std::uint16_t kKeyF8 = 0x4200;
inline constexpr std::uint16_t kKeyF9 = 0x4300;
inline constexpr std::uint16_t kKeyF10 = 0x4400;
inline constexpr std::uint16_t kKeyCtrlF5 = 0x6200;
inline constexpr std::uint16_t kKeyShiftF6 = 0x5900;
inline constexpr std::uint16_t kKeyAltF3 = 0x6A00;
inline constexpr std::uint16_t kKeyAltX = 0x2D00;
inline constexpr std::uint16_t kKeyCtrlC = 0x2E03;
inline constexpr std::uint16_t kKeyCtrlY = 0x1519;

struct KeyPress {
  std::uint16_t KeyCode = 0;
  std::uint8_t Shift = 0;

  std::uint8_t CharCode() const { return static_cast<std::uint8_t>(KeyCode & 0xFF); }
  std::uint8_t ScanCode() const { return static_cast<std::uint8_t>(KeyCode >> 8); }
};

// Mouse buttons.
inline constexpr std::uint8_t kMouseLeft = 0x01;
inline constexpr std::uint8_t kMouseRight = 0x02;
inline constexpr std::uint8_t kMouseMiddle = 0x04;

enum class MouseAction { Press, Release, Move };

// Position in screen cells counted from 0; Buttons is the state after the
// action (a release of the left button reports the buttons still held).
struct MouseReport {
  MouseAction Action = MouseAction::Press;
  int X = 0;
  int Y = 0;
  std::uint8_t Buttons = 0;
  bool DoubleClick = false;
  std::uint8_t Shift = 0;
};

struct InputEvent {
  enum class Kind { Key, Mouse };
  Kind What = Kind::Key;
  KeyPress Key;
  MouseReport Mouse;
};

}  // namespace rally::term
