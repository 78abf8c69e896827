// A scripted event source for tests: keys, mouse actions, commands and
// checks, delivered in order.
//
// A check (Then) runs when the application has gone idle after the events
// before it: every PutEvent command handled, the screen flushed. When the
// script is used up the source reports Closed, which ends the innermost
// modal run with cmCancel (and, at the top, the application with cmQuit), so
// a test never hangs: push more events to go on.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <variant>

#include "platform/framework/event_source.h"

namespace rally::ui::testing {

class TScriptedEvents : public TEventSource {
 public:
  TScriptedEvents& Push(const TEvent& event);
  TScriptedEvents& Key(std::uint16_t keyCode, std::uint8_t shiftState = 0);
  // One key per character: UTF-8 in, Kamenický bytes as the keys' characters.
  TScriptedEvents& Type(std::string_view utf8);
  // Alt and a letter (or digit).
  TScriptedEvents& Alt(char letter);
  TScriptedEvents& Command(std::uint16_t command);
  TScriptedEvents& MouseDown(int x, int y, std::uint8_t buttons = mbLeftButton,
                             bool doubleClick = false);
  TScriptedEvents& MouseMove(int x, int y, std::uint8_t buttons = mbLeftButton);
  TScriptedEvents& MouseUp(int x, int y);
  // Press and release at one place.
  TScriptedEvents& Click(int x, int y);
  // Press at (x0, y0), move to (x1, y1), release there.
  TScriptedEvents& Drag(int x0, int y0, int x1, int y1);
  TScriptedEvents& Then(std::function<void()> check);

  bool Empty() const { return Script.empty(); }
  // How often the source has reported Closed.
  int ClosedCount() const { return Closed; }

  TInput NextEvent(TEvent& event, bool mayWait) override;

 private:
  std::deque<std::variant<TEvent, std::function<void()>>> Script;
  int Closed = 0;
};

}  // namespace rally::ui::testing
