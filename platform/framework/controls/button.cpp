/*
 * Every way of pressing the button ends in Press, which posts the command instead of acting on it.
 * HandleEvent sends mouse events to TrackMouse and tests keys and broadcasts itself. Focus changes
 * arrive through SetState, and MakeDefault broadcasts them so that the bfDefault sibling gives up
 * or takes back AmDefault in its own HandleEvent. Drawing only reads the outcome: MouseDown,
 * AmDefault and the state flags.
 */
#include "platform/framework/controls/button.h"

#include <algorithm>
#include <array>

#include "platform/framework/controls/hot_key.h"
#include "platform/framework/group.h"

namespace rally::ui {

namespace {

// Colour numbers of the button's palette.
constexpr std::uint8_t kNormal = 1;
constexpr std::uint8_t kDefault = 2;
constexpr std::uint8_t kFocused = 3;
constexpr std::uint8_t kDisabled = 4;
constexpr std::uint8_t kHot = 5;
constexpr std::uint8_t kShadow = 6;
// The entries follow the order of the numbers above, which count from 1: kHot is 5 and wcButtonHot
// stands fifth. Reorder both together.
constexpr std::array<std::uint8_t, 6> kButtonPalette = {
    wcButtonNormal, wcButtonDefault, wcButtonFocused, wcButtonDisabled, wcButtonHot, wcButtonShadow,
};

// Shadow glyphs (Kamenický): lower half block, full block, upper half block.
constexpr char kShadowTop = static_cast<char>(0xDC);
constexpr char kShadowSide = static_cast<char>(0xDB);
constexpr char kShadowBottom = static_cast<char>(0xDF);

}  // namespace

TButton::TButton(const TRect& bounds, std::string_view title, std::uint16_t command,
                 std::uint8_t flags)
    : TView(bounds),
      Title(title),
      Command(command),
      Flags(flags),
      AmDefault((flags & bfDefault) != 0) {
  // Pre- and post-processing let the button see keys while another control has the focus; the hot
  // letters depend on it.
  Options |= ofSelectable | ofPreProcess | ofPostProcess;
}

TPalette TButton::GetPalette() const {
  return kButtonPalette;
}

void TButton::Draw() {
  DrawState(MouseDown);
}

// Rows 0..h-2 are the face (title on the middle one) with the shadow in the
// last column; the last row is the shadow under the face, shifted one right.
// Held down, the face moves one column right and the shadow goes.
void TButton::DrawState(bool down) {
  // The first match wins: disabled hides focused, and focused hides default.
  std::uint8_t face = GetColor(kNormal);
  if (GetState(sfDisabled)) {
    face = GetColor(kDisabled);
  } else if (GetState(sfFocused)) {
    face = GetColor(kFocused);
  } else if (AmDefault) {
    face = GetColor(kDefault);
  }
  // A disabled title is drawn in one colour, without a distinct hot letter.
  const std::uint8_t hot = GetState(sfDisabled) ? face : GetColor(kHot);
  const std::uint8_t shadow = GetColor(kShadow);
  // A 15 column button has a 14 column face. A title of 5 shown characters then gets indent (14 -
  // 5) / 2 = 4, or 5 while held down.
  const int faceWidth = std::max(0, Size.X - 1);
  // Height 4 has face rows 0..2 and gives row 1. Height 1 gives -1 / 2, which C++ rounds to 0, so
  // the title still lands on the single face row.
  const int titleRow = (Size.Y - 2) / 2;
  const int indent = std::max(0, (faceWidth - DisplayLength(Title)) / 2) + (down ? 1 : 0);
  const int faceRows = std::max(1, Size.Y - 1);
  for (int y = 0; y < faceRows; ++y) {
    TDrawBuffer line;
    if (down) {
      line.MoveChar(0, ' ', shadow, 1);
      line.MoveChar(1, ' ', face, faceWidth);
    } else {
      line.MoveChar(0, ' ', face, faceWidth);
      // The half block in the top row lets the shadow start half a row below the upper edge of the
      // face.
      line.MoveChar(faceWidth, y == 0 ? kShadowTop : kShadowSide, shadow, 1);
    }
    if (y == titleRow) line.MoveCStr(indent, Title, face, hot);
    WriteLine(0, y, Size.X, 1, line);
  }
  if (Size.Y > 1) {
    TDrawBuffer line;
    line.MoveChar(0, ' ', shadow, Size.X);
    if (!down) line.MoveChar(1, kShadowBottom, shadow, faceWidth);
    WriteLine(0, Size.Y - 1, Size.X, 1, line);
  }
}

void TButton::HandleEvent(TEvent& event) {
  // No TView::HandleEvent for the mouse: a click must not take the focus.
  if ((event.What & evMouse) != 0) {
    if (!GetState(sfDisabled)) {
      TrackMouse(event);
      // Even a mouse event that TrackMouse ignored is used up here, while a disabled button leaves
      // the event as it came.
      ClearEvent(event);
    }
    return;
  }
  TView::HandleEvent(event);
  if (GetState(sfDisabled)) return;
  switch (event.What) {
    case evKeyDown: {
      const std::uint16_t key = event.KeyDown.KeyCode;
      const char hot = HotLetter(Title);
      // The button sees a key in several phases, so Space and Enter count only in the focused one
      // and the plain letter only in the last. Without an owner the phase is taken as focused.
      const TPhase phase = Owner != nullptr ? Owner->Phase : phFocused;
      const bool focusedKey = GetState(sfFocused) && phase == phFocused &&
                              (event.KeyDown.CharCode() == ' ' || key == kbEnter);
      if (IsAltHotKey(key, hot) || (phase == phPostProcess && IsPlainHotKey(key, hot)) ||
          focusedKey) {
        Press();
        ClearEvent(event);
      }
      break;
    }
    case evBroadcast:
      switch (event.Message.Command) {
        case cmDefault:
          if (AmDefault) {
            Press();
            ClearEvent(event);
          }
          break;
        case cmGrabDefault:
        case cmReleaseDefault:
          // Only a bfDefault button follows these broadcasts. It gives up the part on
          // cmGrabDefault and takes it back on cmReleaseDefault; the event stays uncleared for
          // other views.
          if ((Flags & bfDefault) != 0 && event.Message.InfoPtr != this) {
            AmDefault = event.Message.Command == cmReleaseDefault;
            DrawView();
          }
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

// Tracking remembers where the press began, MouseDown what is drawn. Press inside, drag out and
// MouseDown goes false while Tracking stays true; drag back in and it is true again, and a release
// there presses.
void TButton::TrackMouse(const TEvent& event) {
  const bool inside = ContainsMouse(event);
  bool down = MouseDown;
  switch (event.What) {
    case evMouseDown:
      Tracking = inside;
      down = inside;
      break;
    case evMouseMove:
    case evMouseAuto:
      // A drag that began elsewhere must not push the button down as it passes over.
      if (!Tracking) return;
      down = inside;
      break;
    case evMouseUp:
      if (Tracking && inside) Press();
      Tracking = false;
      down = false;
      break;
    default:
      return;
  }
  // Move and auto events can repeat without a change, so the button is redrawn only when its look
  // differs.
  if (down != MouseDown) {
    MouseDown = down;
    DrawView();
  }
}

void TButton::SetState(std::uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if ((state & sfFocused) != 0) MakeDefault(enable);
  if ((state & (sfSelected | sfActive | sfDisabled)) != 0) DrawView();
}

// A focused button takes the default part from the bfDefault one and hands
// it back when the focus goes.
void TButton::MakeDefault(bool enable) {
  // A bfDefault button has no part to borrow: broadcasting here would make it give up AmDefault on
  // losing the focus.
  if ((Flags & bfDefault) != 0) return;
  if (Owner != nullptr) {
    Message(Owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
  }
  AmDefault = enable;
  DrawView();
}

void TButton::Press() {
  PutEvent(TEvent::Command(Command, this));
}

}  // namespace rally::ui
