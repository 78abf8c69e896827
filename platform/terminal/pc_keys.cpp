#include "platform/terminal/pc_keys.h"

#include <array>
#include <string_view>

namespace rally::term {
namespace {

constexpr std::uint16_t Code(std::uint8_t scan, std::uint8_t character) {
  return static_cast<std::uint16_t>((scan << 8) | character);
}

// Scan codes of the US PC keyboard for the printable ASCII bytes 0x20-0x7E;
// shifted symbols share the key of their unshifted one.
constexpr std::array<std::uint8_t, 95> kAsciiScan = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28,  //  !"#$%&'
    0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,  // ()*+,-./
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,  // 01234567
    0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,  // 89:;<=>?
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // @ABCDEFG
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // HIJKLMNO
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // PQRSTUVW
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,  // XYZ[\]^_
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // `abcdefg
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // hijklmno
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // pqrstuvw
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29,        // xyz{|}~
};

// The characters typed with Shift on a US keyboard.
constexpr std::string_view kShiftedAscii = "!\"#$%&()*+:<>?@^_{|}~ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::uint8_t AsciiScan(unsigned char c) {
  return kAsciiScan[c - 0x20];
}

struct NamedCodes {
  std::uint8_t Plain, WithShift, WithCtrl, WithAlt;
};

// Indexed by NamedKey. Shift with a cursor key keeps the plain code.
constexpr std::array<NamedCodes, 22> kNamedCodes = {{
    {0x48, 0x48, 0x8D, 0x98},  // Up
    {0x50, 0x50, 0x91, 0xA0},  // Down
    {0x4B, 0x4B, 0x73, 0x9B},  // Left
    {0x4D, 0x4D, 0x74, 0x9D},  // Right
    {0x47, 0x47, 0x77, 0x97},  // Home
    {0x4F, 0x4F, 0x75, 0x9F},  // End
    {0x52, 0x52, 0x92, 0xA2},  // Ins
    {0x53, 0x53, 0x93, 0xA3},  // Del
    {0x49, 0x49, 0x84, 0x99},  // PgUp
    {0x51, 0x51, 0x76, 0xA1},  // PgDn
    {0x3B, 0x54, 0x5E, 0x68},  // F1
    {0x3C, 0x55, 0x5F, 0x69},  // F2
    {0x3D, 0x56, 0x60, 0x6A},  // F3
    {0x3E, 0x57, 0x61, 0x6B},  // F4
    {0x3F, 0x58, 0x62, 0x6C},  // F5
    {0x40, 0x59, 0x63, 0x6D},  // F6
    {0x41, 0x5A, 0x64, 0x6E},  // F7
    {0x42, 0x5B, 0x65, 0x6F},  // F8
    {0x43, 0x5C, 0x66, 0x70},  // F9
    {0x44, 0x5D, 0x67, 0x71},  // F10
    {0x85, 0x87, 0x89, 0x8B},  // F11
    {0x86, 0x88, 0x8A, 0x8C},  // F12
}};

}  // namespace

KeyPress KeyFromByte(unsigned char byte) {
  switch (byte) {
    case 0x0D:
    case 0x0A:
      return {kKeyEnter, 0};
    case 0x08:
    case 0x7F:
      return {kKeyBackspace, 0};
    case 0x09:
      return {kKeyTab, 0};
    case 0x1B:
      return {kKeyEsc, 0};
    case 0x00:  // Ctrl-Space or Ctrl-@
      return {Code(0x03, 0), kCtrlPressed};
    case 0x1C:
      return {Code(0x2B, 0x1C), kCtrlPressed};
    case 0x1D:
      return {Code(0x1B, 0x1D), kCtrlPressed};
    case 0x1E:
      return {Code(0x07, 0x1E), kCtrlPressed};
    case 0x1F:
      return {Code(0x0C, 0x1F), kCtrlPressed};
    default:
      break;
  }
  if (byte < 0x20)
    return {Code(AsciiScan(static_cast<unsigned char>('a' + byte - 1)), byte), kCtrlPressed};
  if (byte >= 0x80) return {Code(0, byte), 0};
  const bool shifted = kShiftedAscii.find(static_cast<char>(byte)) != std::string_view::npos;
  return {Code(AsciiScan(byte), byte), shifted ? kShiftPressed : std::uint8_t{0}};
}

std::optional<KeyPress> AltKeyFor(unsigned char ascii) {
  if (ascii >= 'A' && ascii <= 'Z') ascii = static_cast<unsigned char>(ascii + 32);
  if (ascii >= 'a' && ascii <= 'z') return KeyPress{Code(AsciiScan(ascii), 0), kAltPressed};
  // Alt with the top-row digits 1..9, 0: 0x78..0x81.
  if (ascii >= '1' && ascii <= '9')
    return KeyPress{Code(static_cast<std::uint8_t>(0x78 + ascii - '1'), 0), kAltPressed};
  if (ascii == '0') return KeyPress{Code(0x81, 0), kAltPressed};
  return std::nullopt;
}

KeyPress NamedKeyPress(NamedKey key, std::uint8_t shift) {
  const NamedCodes& codes = kNamedCodes[static_cast<std::size_t>(key)];
  std::uint8_t scan = codes.Plain;
  if (shift & kCtrlPressed) {
    scan = codes.WithCtrl;
  } else if (shift & kAltPressed) {
    scan = codes.WithAlt;
  } else if (shift & kShiftPressed) {
    scan = codes.WithShift;
  }
  return {Code(scan, 0), shift};
}

std::uint8_t ShiftFromModifierParameter(int parameter) {
  if (parameter < 2) return 0;
  const int bits = parameter - 1;
  std::uint8_t shift = 0;
  if (bits & 1) shift |= kShiftPressed;
  if (bits & 2) shift |= kAltPressed;
  if (bits & 4) shift |= kCtrlPressed;
  return shift;
}

}  // namespace rally::term
