// TDeskTop: the area between the menu bar and the status line (rows 1..23),
// a background of "░" in colour 1, where windows and dialogs run.
// cmNext / cmPrev select the next / previous window.
#pragma once

#include "platform/framework/group.h"

namespace rally::ui {

class TBackground : public TView {
 public:
  explicit TBackground(const TRect& bounds);
  void Draw() override;
};

class TDeskTop : public TGroup {
 public:
  explicit TDeskTop(const TRect& bounds);

  void HandleEvent(TEvent& event) override;

  TBackground* Background = nullptr;
};

}  // namespace rally::ui
