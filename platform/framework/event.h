// Events: keys, mouse, commands and broadcasts, as views receive them in
// HandleEvent. A handled event is cleared (What = evNothing).
#pragma once

#include <cstdint>

#include "platform/framework/commands.h"
#include "platform/framework/geometry.h"
#include "platform/framework/keys.h"

namespace rally::ui {

// Events are passed around as one plain struct, with What naming the kind and a payload member for
// each family of events. The kinds are single bits, so a receiver can test a whole family with one
// mask, such as evMouse, where routing code would otherwise compare several values. The static
// makers start from a default event and fill in the payload that belongs to What, leaving the
// others at their defaults.
inline constexpr std::uint16_t evNothing = 0x0000;
inline constexpr std::uint16_t evMouseDown = 0x0001;
inline constexpr std::uint16_t evMouseUp = 0x0002;
inline constexpr std::uint16_t evMouseMove = 0x0004;
inline constexpr std::uint16_t evMouseAuto = 0x0008;
inline constexpr std::uint16_t evKeyDown = 0x0010;
inline constexpr std::uint16_t evCommand = 0x0100;
inline constexpr std::uint16_t evBroadcast = 0x0200;

inline constexpr std::uint16_t evMouse = evMouseDown | evMouseUp | evMouseMove | evMouseAuto;
inline constexpr std::uint16_t evKeyboard = evKeyDown;
inline constexpr std::uint16_t evMessage = evCommand | evBroadcast;
// Routed to the current view in three phases / by position.
inline constexpr std::uint16_t kFocusedEvents = evKeyboard | evCommand;
// TGroup::HandleEvent tests these masks to pick a route; evBroadcast is in neither, since
// broadcasts have a route of their own.
inline constexpr std::uint16_t kPositionalEvents = evMouse;

// Mouse buttons.
inline constexpr std::uint8_t mbLeftButton = 0x01;
inline constexpr std::uint8_t mbRightButton = 0x02;
inline constexpr std::uint8_t mbMiddleButton = 0x04;

struct TKeyDownEvent {
  std::uint16_t KeyCode = 0;    // PC key code
  std::uint8_t ShiftState = 0;  // kbShift, kbCtrlShift, kbAltShift

  // The low byte: a KeyCode of 0x1234 gives 0x34 here and 0x12 from ScanCode.
  std::uint8_t CharCode() const { return static_cast<std::uint8_t>(KeyCode & 0xFF); }
  std::uint8_t ScanCode() const { return static_cast<std::uint8_t>(KeyCode >> 8); }
};

struct TMouseEvent {
  TPoint Where;              // screen cells from the top-left corner
  std::uint8_t Buttons = 0;  // held after the action
  bool DoubleClick = false;
  std::uint8_t ShiftState = 0;
};

struct TMessageEvent {
  std::uint16_t Command = 0;
  // A plain pointer: the event neither owns nor frees what it points to.
  void* InfoPtr = nullptr;
};

// The payloads lie side by side, not in a union, so reading the wrong one yields defaults rather
// than garbage; check What first.
struct TEvent {
  std::uint16_t What = evNothing;
  TKeyDownEvent KeyDown;
  TMouseEvent Mouse;
  TMessageEvent Message;

  static TEvent Key(std::uint16_t keyCode, std::uint8_t shiftState = 0) {
    TEvent e;
    e.What = evKeyDown;
    e.KeyDown = {keyCode, shiftState};
    return e;
  }
  static TEvent Command(std::uint16_t command, void* infoPtr = nullptr) {
    TEvent e;
    e.What = evCommand;
    e.Message = {command, infoPtr};
    return e;
  }
  static TEvent Broadcast(std::uint16_t command, void* infoPtr = nullptr) {
    TEvent e;
    e.What = evBroadcast;
    e.Message = {command, infoPtr};
    return e;
  }
  // ShiftState stays 0; a caller that needs it must set it afterwards.
  static TEvent MouseAt(std::uint16_t what, TPoint where, std::uint8_t buttons,
                        bool doubleClick = false) {
    TEvent e;
    e.What = what;
    e.Mouse.Where = where;
    e.Mouse.Buttons = buttons;
    e.Mouse.DoubleClick = doubleClick;
    return e;
  }
};

}  // namespace rally::ui
