// Key codes as the views compare them: the terminal layer's PC key codes
// (scan code in the high byte, character in the low byte) under the
// framework's names. Shift states travel separately in TEvent::KeyDown.
#pragma once

#include <cstdint>

#include "platform/terminal/key_event.h"

namespace rally::ui {

// Gives the terminal layer's key constants short names in the framework's namespace, so views can
// compare TEvent::KeyDown.KeyCode without depending on the term names. The values are taken over
// unchanged at compile time, which means a changed code in the terminal layer reaches the views
// with the next build. Each code must fit in 16 bits, since a wider one would lose its upper part
// here.
inline constexpr std::uint16_t kbEnter = term::kKeyEnter;
inline constexpr std::uint16_t kbEsc = term::kKeyEsc;
inline constexpr std::uint16_t kbBack = term::kKeyBackspace;
inline constexpr std::uint16_t kbTab = term::kKeyTab;
// Combinations such as this one have a name of their own, so a view can compare the whole KeyCode
// and need not look at ShiftState.
inline constexpr std::uint16_t kbShiftTab = term::kKeyShiftTab;
inline constexpr std::uint16_t kbSpace = term::kKeySpace;
inline constexpr std::uint16_t kbUp = term::kKeyUp;
inline constexpr std::uint16_t kbDown = term::kKeyDown;
inline constexpr std::uint16_t kbLeft = term::kKeyLeft;
inline constexpr std::uint16_t kbRight = term::kKeyRight;
inline constexpr std::uint16_t kbHome = term::kKeyHome;
inline constexpr std::uint16_t kbEnd = term::kKeyEnd;
inline constexpr std::uint16_t kbIns = term::kKeyIns;
inline constexpr std::uint16_t kbDel = term::kKeyDel;
inline constexpr std::uint16_t kbPgUp = term::kKeyPgUp;
inline constexpr std::uint16_t kbPgDn = term::kKeyPgDn;
inline constexpr std::uint16_t kbCtrlPgUp = term::kKeyCtrlPgUp;
inline constexpr std::uint16_t kbCtrlPgDn = term::kKeyCtrlPgDn;
inline constexpr std::uint16_t kbCtrlY = term::kKeyCtrlY;
inline constexpr std::uint16_t kbF1 = term::kKeyF1;
inline constexpr std::uint16_t kbF2 = term::kKeyF2;
inline constexpr std::uint16_t kbF3 = term::kKeyF3;
inline constexpr std::uint16_t kbF4 = term::kKeyF4;
inline constexpr std::uint16_t kbF5 = term::kKeyF5;
inline constexpr std::uint16_t kbF6 = term::kKeyF6;
inline constexpr std::uint16_t kbF7 = term::kKeyF7;
inline constexpr std::uint16_t kbF8 = term::kKeyF8;
inline constexpr std::uint16_t kbF9 = term::kKeyF9;
inline constexpr std::uint16_t kbF10 = term::kKeyF10;
inline constexpr std::uint16_t kbCtrlF5 = term::kKeyCtrlF5;
inline constexpr std::uint16_t kbShiftF6 = term::kKeyShiftF6;
inline constexpr std::uint16_t kbAltF3 = term::kKeyAltF3;
// Key names used as case labels in one switch must differ in value, or the switch will not
// compile.
inline constexpr std::uint16_t kbAltX = term::kKeyAltX;
inline constexpr std::uint16_t kbCtrlC = term::kKeyCtrlC;

// Shift state bits (TEvent::KeyDown.ShiftState, TEvent::Mouse.ShiftState).
inline constexpr std::uint8_t kbShift = term::kShiftPressed;
// Shift states are held in 8 bits, the width of the ShiftState members.
inline constexpr std::uint8_t kbCtrlShift = term::kCtrlPressed;
inline constexpr std::uint8_t kbAltShift = term::kAltPressed;

}  // namespace rally::ui
