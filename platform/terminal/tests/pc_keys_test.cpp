/*
 * Checks the conversions to PC key codes without any decoder: from single bytes, from letters and
 * digits with Alt, from named keys with modifiers, and from the modifier number in terminal
 * sequences. The results pair a key code with a shift state, and the tests look at both because
 * some modifiers change the code and others only the state.
 */
#include "platform/terminal/pc_keys.h"

#include <gtest/gtest.h>

namespace rally::term {
namespace {

struct ByteCase {
  unsigned char Byte;
  std::uint16_t Code;
  std::uint8_t Shift;
};

TEST(PcKeys, SingleBytes) {
  // The shift state is worked out from the character: '$' is 0x0524, the scan code of the 4 key,
  // with Shift. Tab, Enter, Backspace and Esc are control bytes too, but count as keys of their
  // own, without Ctrl. Byte 0x87 has no scan code, so its high byte is 0.
  const ByteCase cases[] = {
      {'\r', kKeyEnter, 0},
      {'\n', kKeyEnter, 0},
      {0x7F, kKeyBackspace, 0},
      {0x08, kKeyBackspace, 0},
      {'\t', kKeyTab, 0},
      {0x1B, kKeyEsc, 0},
      {0x03, kKeyCtrlC, kCtrlPressed},
      {0x01, 0x1E01, kCtrlPressed},
      {0x1A, 0x2C1A, kCtrlPressed},
      {'a', 0x1E61, 0},
      {'A', 0x1E41, kShiftPressed},
      {'o', 0x186F, 0},
      {'8', 0x0938, 0},
      {'0', 0x0B30, 0},
      {';', 0x273B, 0},
      {'/', 0x352F, 0},
      {'.', 0x342E, 0},
      {',', 0x332C, 0},
      {' ', 0x3920, 0},
      {'$', 0x0524, kShiftPressed},
      {'~', 0x297E, kShiftPressed},
      {0x87, 0x0087, 0},  // Kamenický c with caron
  };
  for (const ByteCase& c : cases) {
    const KeyPress key = KeyFromByte(c.Byte);
    // Converted to int so that a failure shows a number and not a raw, perhaps unprintable,
    // character.
    EXPECT_EQ(key.KeyCode, c.Code) << "byte " << int(c.Byte);
    EXPECT_EQ(key.Shift, c.Shift) << "byte " << int(c.Byte);
  }
}

TEST(PcKeys, AltWithLettersAndDigits) {
  EXPECT_EQ(AltKeyFor('x')->KeyCode, kKeyAltX);
  EXPECT_EQ(AltKeyFor('X')->KeyCode, kKeyAltX);
  EXPECT_EQ(AltKeyFor('n')->KeyCode, 0x3100);
  EXPECT_EQ(AltKeyFor('J')->KeyCode, 0x2400);
  EXPECT_EQ(AltKeyFor('1')->KeyCode, 0x7800);
  // The digits follow the order of the keyboard row, so 0 comes after 9 and has the highest code:
  // 0x7800 + 9 * 0x100 = 0x8100.
  EXPECT_EQ(AltKeyFor('0')->KeyCode, 0x8100);
  EXPECT_EQ(AltKeyFor('x')->Shift, kAltPressed);
  // A character without an Alt code gives an empty result, not a key with code 0.
  EXPECT_FALSE(AltKeyFor('[').has_value());
}

TEST(PcKeys, NamedKeysWithModifiers) {
  EXPECT_EQ(NamedKeyPress(NamedKey::Up, 0).KeyCode, kKeyUp);
  EXPECT_EQ(NamedKeyPress(NamedKey::Left, kShiftPressed).KeyCode, kKeyLeft);
  // Shift leaves the code of Left alone, so the state is the only trace of it.
  EXPECT_EQ(NamedKeyPress(NamedKey::Left, kShiftPressed).Shift, kShiftPressed);
  EXPECT_EQ(NamedKeyPress(NamedKey::PgUp, kCtrlPressed).KeyCode, kKeyCtrlPgUp);
  EXPECT_EQ(NamedKeyPress(NamedKey::PgDn, kCtrlPressed).KeyCode, kKeyCtrlPgDn);
  EXPECT_EQ(NamedKeyPress(NamedKey::F5, kCtrlPressed).KeyCode, kKeyCtrlF5);
  EXPECT_EQ(NamedKeyPress(NamedKey::F6, kShiftPressed).KeyCode, kKeyShiftF6);
  EXPECT_EQ(NamedKeyPress(NamedKey::F3, kAltPressed).KeyCode, kKeyAltF3);
  EXPECT_EQ(NamedKeyPress(NamedKey::F10, 0).KeyCode, kKeyF10);
}

TEST(PcKeys, ModifierParameter) {
  EXPECT_EQ(ShiftFromModifierParameter(1), 0);
  EXPECT_EQ(ShiftFromModifierParameter(2), kShiftPressed);
  EXPECT_EQ(ShiftFromModifierParameter(3), kAltPressed);
  EXPECT_EQ(ShiftFromModifierParameter(4), kShiftPressed | kAltPressed);
  EXPECT_EQ(ShiftFromModifierParameter(5), kCtrlPressed);
  // Less 1 the number is a set of bits: 6 - 1 = 5 = 4 (Ctrl) + 1 (Shift).
  EXPECT_EQ(ShiftFromModifierParameter(6), kCtrlPressed | kShiftPressed);
  EXPECT_EQ(ShiftFromModifierParameter(7), kCtrlPressed | kAltPressed);
}

}  // namespace
}  // namespace rally::term
