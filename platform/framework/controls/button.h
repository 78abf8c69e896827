// TButton: a title with a ~hot~ letter and a command, drawn with a shadow in
// its last row and column. Pressed by Alt and its hot letter (any phase),
// the plain hot letter in the post-process phase (the focused control did
// not take the key), Space or Enter while focused, a mouse click released
// inside it, and the dialog's cmDefault broadcast while it is the default
// button. Pressing puts its command with PutEvent, so the command arrives
// one event later. A click does not take the focus; Tab still stops on it.
// A disabled button (sfDisabled) is drawn dim and ignores all of this.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/framework/view.h"

namespace rally::ui {

inline constexpr std::uint8_t bfNormal = 0x00;
inline constexpr std::uint8_t bfDefault = 0x01;  // pressed by Enter in its dialog

class TButton : public TView {
 public:
  // Title: Kamenický text with ~hot~ letter.
  TButton(const TRect& bounds, std::string_view title, std::uint16_t command, std::uint8_t flags);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t state, bool enable) override;
  TPalette GetPalette() const override;

  // Puts the command (InfoPtr this) with PutEvent.
  virtual void Press();

  std::string Title;
  std::uint16_t Command = 0;
  std::uint8_t Flags = bfNormal;
  // The button that Enter presses now: the bfDefault one, or the focused
  // button while it has the focus.
  bool AmDefault = false;

 private:
  void DrawState(bool down);
  void MakeDefault(bool enable);
  void TrackMouse(const TEvent& event);

  bool Tracking = false;   // the mouse was pressed inside and not released yet
  bool MouseDown = false;  // drawn held down: tracking and the mouse inside
};

}  // namespace rally::ui
