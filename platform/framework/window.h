// TWindow: a group with a frame, a title, a number, flags and one of the
// three window palettes. cmClose (from the close box, or a status line key)
// closes a modeless window and turns into cmCancel (PutEvent) in a modal one.
// Tab and Shift-Tab that no subview took move the focus (FocusNext).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/framework/group.h"

namespace rally::ui {

class TFrame;

inline constexpr std::uint8_t wfMove = 0x01;
inline constexpr std::uint8_t wfGrow = 0x02;
inline constexpr std::uint8_t wfClose = 0x04;
inline constexpr std::uint8_t wfZoom = 0x08;

inline constexpr int wnNoNumber = 0;

class TWindow : public TGroup {
 public:
  // Title: Kamenický text.
  TWindow(const TRect& bounds, std::string_view title, int number);

  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t state, bool enable) override;

  // Asks Valid(cmClose); if it agrees, takes the window off its owner
  // (deleted once the current event is done).
  virtual void Close();

  std::string Title;
  int Number = wnNoNumber;
  std::uint8_t Flags = wfMove | wfGrow | wfClose | wfZoom;
  int Palette = wpBlueWindow;  // wpBlueWindow, wpCyanWindow, wpGrayWindow
  TFrame* Frame = nullptr;
};

}  // namespace rally::ui
