// TLabel: a one-line text naming a control. Drawn highlighted while the
// linked control has the focus; a click, or Alt and its ~hot~ letter (the
// plain letter too when the focused control does not take it), focuses the
// control. The text starts one column in, as labels stand before their
// controls.
#pragma once

#include <string_view>

#include "platform/framework/controls/static_text.h"

namespace rally::ui {

class TLabel : public TStaticText {
 public:
  // Link: the control, a sibling in the same group (may be nullptr).
  TLabel(const TRect& bounds, std::string_view text, TView* link);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  TPalette GetPalette() const override;

  TView* Link = nullptr;
  bool Light = false;  // the linked control has the focus

 private:
  void FocusLink(TEvent& event);
};

}  // namespace rally::ui
