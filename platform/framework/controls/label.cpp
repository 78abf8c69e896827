/*
 * The label passes clicks and hot keys on to Link through FocusLink, and learns of the control's
 * focus from broadcasts that carry the control as InfoPtr. Those broadcasts set Light, which picks
 * the text colour in Draw.
 */
#include "platform/framework/controls/label.h"

#include <array>

#include "platform/framework/controls/hot_key.h"
#include "platform/framework/group.h"

namespace rally::ui {

namespace {
// Normal text, highlighted text, hot letter.
constexpr std::array<std::uint8_t, 3> kLabelPalette = {wcLabelNormal, wcLabelHighlight, wcLabelHot};
}  // namespace

TLabel::TLabel(const TRect& bounds, std::string_view text, TView* link)
    : TStaticText(bounds, text), Link(link) {
  // A label is not made selectable here, so it relies on these two phases to see keys meant for
  // the focused control.
  Options |= ofPreProcess | ofPostProcess;
}

void TLabel::Draw() {
  const std::uint8_t text = GetColor(Light ? 2 : 1);
  TDrawBuffer line;
  line.MoveChar(0, ' ', text, Size.X);
  line.MoveCStr(1, Text, text, GetColor(3));
  WriteLine(0, 0, Size.X, 1, line);
  if (Size.Y > 1) {
    TDrawBuffer blank;
    blank.MoveChar(0, ' ', text, Size.X);
    WriteLine(0, 1, Size.X, Size.Y - 1, blank);
  }
}

void TLabel::HandleEvent(TEvent& event) {
  TStaticText::HandleEvent(event);
  if (event.What == evMouseDown) {
    FocusLink(event);
  } else if (event.What == evKeyDown) {
    const char hot = HotLetter(Text);
    const std::uint16_t key = event.KeyDown.KeyCode;
    // The plain letter waits for the post-process phase; taken earlier, it could never be typed
    // into an input line.
    if (IsAltHotKey(key, hot) ||
        (Owner != nullptr && Owner->Phase == phPostProcess && IsPlainHotKey(key, hot))) {
      FocusLink(event);
    }
  } else if (event.What == evBroadcast && Link != nullptr && event.Message.InfoPtr == Link &&
             (event.Message.Command == cmReceivedFocus ||
              event.Message.Command == cmReleasedFocus)) {
    const bool light = event.Message.Command == cmReceivedFocus;
    if (light != Light) {
      Light = light;
      DrawView();
    }
  }
}

void TLabel::FocusLink(TEvent& event) {
  if (Link != nullptr && (Link->Options & ofSelectable) != 0 && !Link->GetState(sfDisabled)) {
    Link->Focus();
  }
  // The event is used up even when the control is missing, disabled or not selectable.
  ClearEvent(event);
}

TPalette TLabel::GetPalette() const {
  return kLabelPalette;
}

}  // namespace rally::ui
