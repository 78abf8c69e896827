/*
 * Keeps events and checks in one queue and hands them out in the order they were added. The
 * building calls append a step and return the source itself, so they can be chained. NextEvent
 * takes steps off the front, running checks on the way, until it has an event to deliver or must
 * report None or Closed.
 */
#include "platform/framework/testing/scripted_events.h"

#include <gtest/gtest.h>

#include <utility>

#include "common/kamenicky.h"
#include "platform/framework/controls/hot_key.h"
#include "platform/terminal/pc_keys.h"

namespace rally::ui::testing {

TScriptedEvents& TScriptedEvents::Push(const TEvent& event) {
  Script.emplace_back(event);
  return *this;
}

TScriptedEvents& TScriptedEvents::Key(std::uint16_t keyCode, std::uint8_t shiftState) {
  return Push(TEvent::Key(keyCode, shiftState));
}

TScriptedEvents& TScriptedEvents::Type(std::string_view utf8) {
  for (char c : Utf8ToKamenicky(utf8)) {
    const term::KeyPress key = term::KeyFromByte(static_cast<unsigned char>(c));
    Key(key.KeyCode, key.Shift);
  }
  return *this;
}

TScriptedEvents& TScriptedEvents::Alt(char letter) {
  return Key(AltKeyCode(letter), kbAltShift);
}

TScriptedEvents& TScriptedEvents::Command(std::uint16_t command) {
  return Push(TEvent::Command(command));
}

TScriptedEvents& TScriptedEvents::MouseDown(int x, int y, std::uint8_t buttons, bool doubleClick) {
  return Push(TEvent::MouseAt(evMouseDown, {x, y}, buttons, doubleClick));
}

TScriptedEvents& TScriptedEvents::MouseMove(int x, int y, std::uint8_t buttons) {
  return Push(TEvent::MouseAt(evMouseMove, {x, y}, buttons));
}

TScriptedEvents& TScriptedEvents::MouseUp(int x, int y) {
  return Push(TEvent::MouseAt(evMouseUp, {x, y}, 0));
}

TScriptedEvents& TScriptedEvents::Click(int x, int y) {
  return MouseDown(x, y).MouseUp(x, y);
}

TScriptedEvents& TScriptedEvents::Drag(int x0, int y0, int x1, int y1) {
  return MouseDown(x0, y0).MouseMove(x1, y1).MouseUp(x1, y1);
}

TScriptedEvents& TScriptedEvents::Then(std::function<void()> check, const char* file, int line) {
  Script.emplace_back(TCheck{std::move(check), file, line});
  return *this;
}

TScriptedEvents::~TScriptedEvents() {
  // Leftover events are no failure; only checks are reported, at the file and line stored with
  // them.
  for (const auto& step : Script) {
    if (const auto* check = std::get_if<TCheck>(&step)) {
      ADD_FAILURE_AT(check->File, check->Line) << "this check of the script never ran";
    }
  }
}

TInput TScriptedEvents::NextEvent(TEvent& event, bool mayWait) {
  while (!Script.empty()) {
    if (auto* next = std::get_if<TEvent>(&Script.front())) {
      event = *next;
      Script.pop_front();
      return TInput::Event;
    }
    // A check waits until the application has gone idle.
    if (!mayWait) return TInput::None;
    // The function is moved out and its step removed before the call, because a check may itself
    // push steps or drop the rest, which would otherwise destroy the function while it runs.
    auto check = std::move(std::get<TCheck>(Script.front()).Run);
    Script.pop_front();
    // The loop goes on afterwards, so several checks in a row, and the event behind them, are
    // served by one call.
    check();
  }
  // An empty script counts as Closed only when the caller may wait; a mere poll gets None and
  // leaves the count alone.
  if (!mayWait) return TInput::None;
  ++Closed;
  return TInput::Closed;
}

}  // namespace rally::ui::testing
