/*
 * Checks TranslateInput with one key and a table of mouse reports, covering positions inside the
 * screen, on its last cell and beyond it. The helper Mouse builds the reports, and a press beyond
 * the edge is tested apart from the table because it gives no event to compare.
 */
#include "platform/framework/terminal/event_translation.h"

#include <gtest/gtest.h>

namespace rally::ui {
namespace {

term::InputEvent Mouse(term::MouseAction action, int x, int y, std::uint8_t buttons,
                       bool doubleClick = false) {
  term::InputEvent input;
  input.What = term::InputEvent::Kind::Mouse;
  // The same shift state goes into every report, so the loop over the cases can check that it is
  // carried over.
  input.Mouse = {action, x, y, buttons, doubleClick, kbCtrlShift};
  return input;
}

TEST(EventTranslation, KeysKeepCodeAndShiftState) {
  // What keeps its default here; the test relies on that being Key, or the key branch would not be
  // taken.
  term::InputEvent input;
  input.Key = {kbLeft, kbShift};
  const auto event = TranslateInput(input);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->What, evKeyDown);
  EXPECT_EQ(event->KeyDown.KeyCode, kbLeft);
  EXPECT_EQ(event->KeyDown.ShiftState, kbShift);
  EXPECT_EQ(event->KeyDown.ScanCode(), 0x4B);
}

TEST(EventTranslation, MouseReportsBecomeMouseEventsOnTheScreen) {
  struct Case {
    const char* Name;
    term::InputEvent Input;
    std::uint16_t What;
    TPoint Where;
    std::uint8_t Buttons;
    bool DoubleClick;
  };
  // (79, 24) is the last cell of the 80 x 25 screen and must come through unchanged; the release
  // at (120, 40) must land on the same cell.
  const Case cases[] = {
      {"press",
       Mouse(term::MouseAction::Press, 4, 2, mbLeftButton),
       evMouseDown,
       {4, 2},
       mbLeftButton,
       false},
      {"double click",
       Mouse(term::MouseAction::Press, 79, 24, mbLeftButton, true),
       evMouseDown,
       {79, 24},
       mbLeftButton,
       true},
      {"drag",
       Mouse(term::MouseAction::Move, 10, 3, mbLeftButton),
       evMouseMove,
       {10, 3},
       mbLeftButton,
       false},
      {"release", Mouse(term::MouseAction::Release, 10, 3, 0), evMouseUp, {10, 3}, 0, false},
      {"release beyond the screen",
       Mouse(term::MouseAction::Release, 120, 40, 0),
       evMouseUp,
       {79, 24},
       0,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto event = TranslateInput(c.Input);
    // Stops the test before an empty result is dereferenced; the cases after it do not run then.
    ASSERT_TRUE(event);
    EXPECT_EQ(event->What, c.What);
    EXPECT_EQ(event->Mouse.Where, c.Where);
    EXPECT_EQ(event->Mouse.Buttons, c.Buttons);
    EXPECT_EQ(event->Mouse.DoubleClick, c.DoubleClick);
    EXPECT_EQ(event->Mouse.ShiftState, kbCtrlShift);
  }
  // Column 80 is the first one outside, so this press must be dropped, not clamped to 79.
  EXPECT_FALSE(TranslateInput(Mouse(term::MouseAction::Press, 80, 3, mbLeftButton)));
}

}  // namespace
}  // namespace rally::ui
