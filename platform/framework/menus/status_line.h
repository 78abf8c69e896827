// TStatusLine (row 24): shows the visible items of the first definition
// whose help-context range holds the help context of the frontmost view,
// light grey with the ~key~ texts in red. Key presses (and presses of the
// mouse on its items) are turned into the commands of that definition's
// items, visible and hidden, before any modal view sees them; the program's
// GetEvent hands every key to HandleEvent. When no range holds the context
// the line is blank and translates nothing.
#pragma once

#include <cstdint>

#include "platform/framework/menus/status_def.h"
#include "platform/framework/view.h"

namespace rally::ui {

class TStatusLine : public TView {
 public:
  TStatusLine(const TRect& bounds, TStatusDefs defs);

  void Draw() override;
  // evKeyDown with a key of the current definition, or evMouseDown on a
  // visible item, becomes evCommand with its command (not cleared: it goes
  // on to the modal view).
  void HandleEvent(TEvent& event) override;
  TPalette GetPalette() const override;

  // Re-reads the help context of the frontmost view and redraws when the
  // definition to show changes.
  void Update();

  TStatusDefs Defs;
  const TStatusDef* Items = nullptr;  // the definition shown, nullptr: none

 private:
  // The visible item drawn at column x, nullptr if none.
  const TStatusItem* ItemAt(int x) const;
  std::uint16_t FrontHelpCtx();
};

}  // namespace rally::ui
