// TMenuBox: a dropped submenu: a single-line frame with a shadow around the
// items, each with its ~hot~ letter and its key text right-aligned.
#pragma once

#include <vector>

#include "platform/framework/menus/menu.h"
#include "platform/framework/view.h"

namespace rally::ui {

class TMenuBox : public TView {
 public:
  // Placed with its top-left corner at `where` (the application's
  // coordinates), moved left where it would stick out on the right.
  TMenuBox(TPoint where, const std::vector<TMenuItem>& items);

  void Draw() override;
  TPalette GetPalette() const override;

  // The item on screen row y, -1 if none.
  int ItemAt(TPoint where) const;

  const std::vector<TMenuItem>& Items;
  int Selected = 0;
};

// The size of the box for these items: frame, a blank column each side,
// name, two blanks, key text.
TPoint MenuBoxSize(const std::vector<TMenuItem>& items);

}  // namespace rally::ui
