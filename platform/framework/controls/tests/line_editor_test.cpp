/*
 * Tests LineEditor, the editing logic of a text field, without any view or screen. Each test feeds
 * key codes with a shift state to HandleKey and reads back Data, CurPos and the selection.
 * HandleKey returns whether the editor took the key, which lets its caller pass the others on.
 * Scrolling is a separate step: ScrollToCursor gets the view width and adjusts FirstPos after the
 * cursor has moved.
 */
#include "platform/framework/controls/line_editor.h"

#include <gtest/gtest.h>

#include "platform/terminal/key_event.h"

namespace rally::ui {
namespace {

using namespace rally::term;

constexpr std::uint16_t kCtrlY = 0x1519;

void Type(LineEditor& e, std::string_view text) {
  // Going through unsigned char keeps a byte above 127 from being sign-extended into the high byte
  // of the key code.
  for (char c : text) e.HandleKey(static_cast<unsigned char>(c), 0);
}

TEST(LineEditor, TypingInsertsAndRefusesBeyondMaxLen) {
  LineEditor e(4);
  Type(e, "12345");
  EXPECT_EQ(e.Data, "1234");
  EXPECT_EQ(e.CurPos, 4);
  e.HandleKey(kKeyHome, 0);
  Type(e, "9");
  EXPECT_EQ(e.Data, "1234") << "a full field refuses an insert";
  EXPECT_EQ(e.CurPos, 0);
}

TEST(LineEditor, OverwriteModeReplacesUnderTheCursor) {
  LineEditor e(4);
  e.SetText("1234");
  // SetText selects everything, so Home is needed to drop the selection before the overwrite is
  // tried.
  e.HandleKey(kKeyHome, 0);
  e.HandleKey(kKeyIns, 0);
  EXPECT_TRUE(e.OverwriteMode);
  Type(e, "9");
  EXPECT_EQ(e.Data, "9234");
  e.HandleKey(kKeyEnd, 0);
  Type(e, "5");
  EXPECT_EQ(e.Data, "9234") << "at the end overwrite appends, which the limit refuses";
}

TEST(LineEditor, SetTextSelectsAllSoTypingReplaces) {
  LineEditor e(4);
  // Leading blanks count as text, so the selection runs from 0 to 4.
  e.SetText("   7");
  EXPECT_EQ(e.SelStart, 0);
  EXPECT_EQ(e.SelEnd, 4);
  EXPECT_EQ(e.CurPos, 4);
  Type(e, "5");
  EXPECT_EQ(e.Data, "5");
  EXPECT_FALSE(e.HasSelection());
  e.SetText("abcdefgh");
  EXPECT_EQ(e.Data, "abcd") << "the program's text is cut to MaxLen";
}

TEST(LineEditor, ShiftArrowsSelectAndDeleteRemovesTheSelection) {
  LineEditor e(20);
  e.SetText("abcdef");
  e.HandleKey(kKeyHome, 0);
  e.HandleKey(kKeyRight, 0);
  e.HandleKey(kKeyRight, kShiftPressed);
  e.HandleKey(kKeyRight, kShiftPressed);
  EXPECT_EQ(e.SelStart, 1);
  EXPECT_EQ(e.SelEnd, 3);
  e.HandleKey(kKeyLeft, kShiftPressed);
  EXPECT_EQ(e.SelEnd, 2) << "Shift-Left shrinks from the cursor end";
  // The selection is now 1 to 2, so Del removes just the b and leaves the cursor at 1.
  e.HandleKey(kKeyDel, 0);
  EXPECT_EQ(e.Data, "acdef");
  EXPECT_EQ(e.CurPos, 1);

  e.SetText("abcdef");
  // The selection keeps its fixed end at 0: Shift-Home shrinks it to nothing, Shift-End grows it
  // to 6 and Shift-Left leaves 0 to 5.
  e.HandleKey(kKeyHome, kShiftPressed);  // from the end back to the start
  e.HandleKey(kKeyEnd, kShiftPressed);
  e.HandleKey(kKeyLeft, kShiftPressed);
  EXPECT_EQ(e.SelStart, 0);
  EXPECT_EQ(e.SelEnd, 5);
  e.HandleKey(kKeyBackspace, 0);
  EXPECT_EQ(e.Data, "f");
  e.HandleKey(kKeyLeft, 0);
  EXPECT_FALSE(e.HasSelection()) << "a plain move drops the selection";
}

TEST(LineEditor, BackspaceDelAndCtrlY) {
  LineEditor e(20);
  e.SetText("abc");
  e.HandleKey(kKeyLeft, 0);  // cursor before c, no selection
  e.HandleKey(kKeyBackspace, 0);
  EXPECT_EQ(e.Data, "ac");
  e.HandleKey(kKeyDel, 0);
  EXPECT_EQ(e.Data, "a");
  e.HandleKey(kKeyDel, 0);
  EXPECT_EQ(e.Data, "a") << "Del at the end does nothing";
  e.HandleKey(kCtrlY, 0);
  EXPECT_EQ(e.Data, "");
  EXPECT_EQ(e.CurPos, 0);
}

TEST(LineEditor, TakesOnlyItsOwnKeys) {
  LineEditor e(20);
  for (std::uint16_t key : {kKeyUp, kKeyDown, kKeyTab, kKeyShiftTab, kKeyEnter, kKeyEsc, kKeyF10,
                            kKeyAltX, kKeyPgDn, std::uint16_t{0x2004} /* Ctrl-D */}) {
    EXPECT_FALSE(e.HandleKey(key, 0)) << std::hex << key;
  }
  EXPECT_EQ(e.Data, "");
  for (std::uint16_t key : {kKeyLeft, kKeyRight, kKeyHome, kKeyEnd, kKeyBackspace, kKeyDel, kCtrlY,
                            std::uint16_t{0x1E61} /* a */, std::uint16_t{0x00A0} /* á */}) {
    // The field is empty until the a arrives, so the moving and deleting keys count as taken even
    // with nothing to do.
    EXPECT_TRUE(e.HandleKey(key, 0)) << std::hex << key;
  }
}

TEST(LineEditor, ScrollKeepsTheCursorInView) {
  // A view of 6 columns shows 4 characters between its scroll marks.
  LineEditor e(20);
  Type(e, "abcdefg");
  e.ScrollToCursor(6);
  // With the cursor at 7 and 4 visible characters, the first one shown is 7 - 4 = 3.
  EXPECT_EQ(e.FirstPos, 3);
  e.HandleKey(kKeyHome, 0);
  e.ScrollToCursor(6);
  EXPECT_EQ(e.FirstPos, 0);
  e.Data = std::string("x");  // the program may shorten the text behind the editor's back
  e.CurPos = 5;
  // Clamp pulls the cursor back to the end of the shortened text, from 5 to 1.
  e.Clamp();
  EXPECT_EQ(e.CurPos, 1);
}

}  // namespace
}  // namespace rally::ui
