// A scripted event source for tests: keys, mouse actions, commands and
// checks, delivered in order.
//
// A check (Then) runs when the application has gone idle after the events
// before it: every PutEvent command handled, the screen flushed. When the
// script is used up the source reports Closed, which ends the innermost
// modal run with cmCancel (and, at the top, the application with cmQuit), so
// a test never hangs: push more events to go on.
//
// A check that never ran fails the test when the source is destroyed: a
// run that ended early must not pass for want of its checks. A test that
// means to leave part of its script unused says so with DropTheRest().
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
  TScriptedEvents& Then(std::function<void()> check, const char* file = __builtin_FILE(),
                        int line = __builtin_LINE());
  // Forgets what is left of the script, checks included.
  void DropTheRest() { Script.clear(); }

  TScriptedEvents() = default;
  TScriptedEvents(const TScriptedEvents&) = delete;
  TScriptedEvents& operator=(const TScriptedEvents&) = delete;
  ~TScriptedEvents() override;

  bool Empty() const { return Script.empty(); }
  // How often the source has reported Closed.
  int ClosedCount() const { return Closed; }

  TInput NextEvent(TEvent& event, bool mayWait) override;

 private:
  struct TCheck {
    std::function<void()> Run;
    const char* File;
    int Line;
  };
  std::deque<std::variant<TEvent, TCheck>> Script;
  int Closed = 0;
};

}  // namespace rally::ui::testing
