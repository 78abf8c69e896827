// TFrame: the border of a window, filling the window's whole extent behind
// its other subviews. Double lines while the window is active, single
// otherwise; the title centred on the top line; the close box "[■]" near
// the left end of the top line. A press on the close box sends cmClose to
// the window (put with PutEvent, InfoPtr the window); a drag on the top line
// moves the window within its owner.
#pragma once

#include "platform/framework/view.h"

namespace rally::ui {

class TWindow;

class TFrame : public TView {
 public:
  explicit TFrame(const TRect& bounds);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t state, bool enable) override;

  // Columns of the close box on the top line.
  static constexpr int kCloseBoxX = 2;
  static constexpr int kCloseBoxWidth = 3;

 private:
  TWindow* Window() const;
  void Drag(const TEvent& event);

  TPoint GrabOffset;  // where the window was taken, relative to its origin
};

}  // namespace rally::ui
