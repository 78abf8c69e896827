/*
 * Recognises one item at the start of a byte string and tells how many bytes it takes up.
 * ParseInput chooses by the first byte: ESC leads to the CSI, SS3 or Alt parsers, a high byte to
 * UTF-8, and the rest are single-byte keys. No state is kept between calls, so an incomplete item
 * is parsed again from its first byte when more has come. The caller removes Length bytes after
 * each result, except an incomplete one, which it either holds or passes to ParseTimedOut.
 */
#include "platform/terminal/input_sequences.h"

#include <vector>

#include "common/kamenicky.h"
#include "common/utf8.h"
#include "platform/terminal/pc_keys.h"

namespace rally::term {
namespace {

constexpr char kEsc = 0x1B;

// This and the helpers below fill ParsedInput by position, so they depend on the order of its
// members.
ParsedInput Incomplete() {
  return ParsedInput{true, 0, std::nullopt, std::nullopt, false};
}
ParsedInput Swallowed(std::size_t length) {
  return ParsedInput{false, length, std::nullopt, std::nullopt, false};
}
ParsedInput Key(std::size_t length, KeyPress key) {
  return ParsedInput{false, length, key, std::nullopt, false};
}
ParsedInput Named(std::size_t length, NamedKey key, std::uint8_t shift) {
  return Key(length, NamedKeyPress(key, shift));
}

// ---- UTF-8 -----------------------------------------------------------------

ParsedInput ParseUtf8(std::string_view bytes) {
  const Utf8Char c = DecodeUtf8(bytes);
  if (c.What == Utf8Char::Kind::Incomplete) return Incomplete();
  if (c.What == Utf8Char::Kind::Malformed) return Swallowed(c.Length);  // what came so far
  // A character typed as UTF-8 becomes one Kamenický byte, and from there on it is handled like a
  // byte key.
  const int byte = KamenickyFromUnicode(c.Code);
  // Only letters and symbols: the glyphs of control bytes are not typed text.
  if (byte < 0x80) return Swallowed(c.Length);
  return Key(c.Length, KeyFromByte(static_cast<unsigned char>(byte)));
}

// ---- CSI -------------------------------------------------------------------

struct CsiParts {
  char Prefix = 0;  // '<', '=', '>' or '?' before the parameters
  std::vector<int> Parameters;
  char Final = 0;
};

// Splits the text between ESC [ and the final byte. There is at least one parameter in the result,
// as the last one is pushed even when the body is empty: "1;5" gives {1, 5}, and "" gives {1}.
CsiParts SplitCsi(std::string_view body, char final) {
  CsiParts parts;
  parts.Final = final;
  std::size_t i = 0;
  if (!body.empty() && body[0] >= '<' && body[0] <= '?') parts.Prefix = body[i++];
  int value = 0;
  bool any = false;
  for (; i < body.size(); ++i) {
    const char c = body[i];
    if (c >= '0' && c <= '9') {
      // Further digits are dropped once the value has six, so it stays at or below 999999 and
      // cannot overflow an int.
      if (value < 100000) value = value * 10 + (c - '0');
      any = true;
    } else if (c == ';') {
      // An omitted parameter counts as 1, so ";5" gives {1, 5}.
      parts.Parameters.push_back(any ? value : 1);
      value = 0;
      any = false;
    }
  }
  parts.Parameters.push_back(any ? value : 1);
  return parts;
}

int Parameter(const CsiParts& parts, std::size_t index, int fallback) {
  return index < parts.Parameters.size() ? parts.Parameters[index] : fallback;
}

std::optional<NamedKey> TildeKey(int number) {
  switch (number) {
    case 1:
    case 7:
      return NamedKey::Home;  // 1 Linux console, 7 rxvt
    case 2:
      return NamedKey::Ins;
    case 3:
      return NamedKey::Del;
    case 4:
    case 8:
      return NamedKey::End;  // 4 Linux console, 8 rxvt
    case 5:
      return NamedKey::PgUp;
    case 6:
      return NamedKey::PgDn;
    case 11:
      return NamedKey::F1;
    case 12:
      return NamedKey::F2;
    case 13:
      return NamedKey::F3;
    case 14:
      return NamedKey::F4;
    case 15:
      return NamedKey::F5;
    case 17:
      return NamedKey::F6;
    case 18:
      return NamedKey::F7;
    case 19:
      return NamedKey::F8;
    case 20:
      return NamedKey::F9;
    case 21:
      return NamedKey::F10;
    case 23:
      return NamedKey::F11;
    case 24:
      return NamedKey::F12;
    default:
      return std::nullopt;
  }
}

// rxvt sends Shift-F3..Shift-F10 as keys of their own numbers.
std::optional<NamedKey> RxvtShiftedFunctionKey(int number) {
  switch (number) {
    case 25:
      return NamedKey::F3;
    case 26:
      return NamedKey::F4;
    case 28:
      return NamedKey::F5;
    case 29:
      return NamedKey::F6;
    case 31:
      return NamedKey::F7;
    case 32:
      return NamedKey::F8;
    case 33:
      return NamedKey::F9;
    case 34:
      return NamedKey::F10;
    default:
      return std::nullopt;
  }
}

std::optional<NamedKey> LetterKey(char final) {
  switch (final) {
    case 'A':
      return NamedKey::Up;
    case 'B':
      return NamedKey::Down;
    case 'C':
      return NamedKey::Right;
    case 'D':
      return NamedKey::Left;
    case 'H':
      return NamedKey::Home;
    case 'F':
      return NamedKey::End;
    case 'P':
      return NamedKey::F1;
    case 'Q':
      return NamedKey::F2;
    case 'R':
      return NamedKey::F3;
    case 'S':
      return NamedKey::F4;
    default:
      return std::nullopt;
  }
}

ParsedInput CsiKey(std::size_t length, const CsiParts& parts) {
  if (parts.Prefix != 0) return Swallowed(length);
  const int first = Parameter(parts, 0, 1);
  // The second parameter carries the modifiers: ESC [ 1 ; 5 A has 5, whose bits are 5 - 1 = 4, so
  // it is Ctrl-Up.
  const std::uint8_t modifiers = ShiftFromModifierParameter(Parameter(parts, 1, 1));
  switch (parts.Final) {
    case '~':
    case '$':    // rxvt: Shift
    case '^':    // rxvt: Ctrl
    case '@': {  // rxvt: Ctrl-Shift
      std::uint8_t shift = modifiers;
      if (parts.Final == '$') shift |= kShiftPressed;
      if (parts.Final == '^') shift |= kCtrlPressed;
      if (parts.Final == '@') shift |= kCtrlPressed | kShiftPressed;
      if (const auto key = TildeKey(first)) return Named(length, *key, shift);
      // The number itself implies Shift, so the bit is added even when no modifier was sent: 25~
      // is Shift-F3.
      if (const auto key = RxvtShiftedFunctionKey(first))
        return Named(length, *key, static_cast<std::uint8_t>(shift | kShiftPressed));
      return Swallowed(length);  // bracketed paste markers 200~ 201~ among others
    }
    case 'Z':
      return Key(length, KeyPress{kKeyShiftTab, kShiftPressed});
    case 'a':
    case 'b':
    case 'c':
    case 'd': {  // rxvt: Shift with a cursor key
      // LetterKey knows A to D, so the optional dereferenced below is never empty.
      const char upper = static_cast<char>(parts.Final - 'a' + 'A');
      return Named(length, *LetterKey(upper), kShiftPressed);
    }
    default:
      if (const auto key = LetterKey(parts.Final)) return Named(length, *key, modifiers);
      return Swallowed(length);
  }
}

ParsedInput ParseSgrMouse(std::size_t length, const CsiParts& parts) {
  // The size check also guards the three indexed reads below.
  if (parts.Parameters.size() != 3 || (parts.Final != 'M' && parts.Final != 'm'))
    return Swallowed(length);
  RawMouseReport report;
  report.Code = parts.Parameters[0];
  // Reports count cells from 1, so ESC [ < 0 ; 10 ; 5 M is a left press at X 9, Y 4. A zero is
  // kept at 0 rather than going negative.
  report.X = parts.Parameters[1] > 0 ? parts.Parameters[1] - 1 : 0;
  report.Y = parts.Parameters[2] > 0 ? parts.Parameters[2] - 1 : 0;
  report.Release = parts.Final == 'm';
  return ParsedInput{false, length, std::nullopt, report, false};
}

ParsedInput ParseCsi(std::string_view bytes) {
  constexpr std::size_t kStart = 2;  // after ESC [
  if (bytes.size() == kStart) return Incomplete();
  // Linux console: F1..F5 as ESC [ [ A..E.
  if (bytes[kStart] == '[') {
    if (bytes.size() == kStart + 1) return Incomplete();
    const char c = bytes[kStart + 1];
    // Counts on F1 to F5 being consecutive in NamedKey: ESC [ [ C is F1 + 2, that is F3.
    if (c >= 'A' && c <= 'E')
      return Named(kStart + 2, static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + (c - 'A')),
                   0);
    return Swallowed(kStart + 2);
  }
  // The old mouse report: ESC [ M and three bytes, each offset by 32.
  if (bytes[kStart] == 'M') {
    // This form is handled before the general scan, which would take M as the final byte and leave
    // the three data bytes to be read as typed keys.
    if (bytes.size() < kStart + 4) return Incomplete();
    RawMouseReport report;
    report.Code = static_cast<unsigned char>(bytes[kStart + 1]) - 32;
    // The offset of 32 and the count from 1 are removed together: '!' (33) is column 0. Lower
    // bytes are clamped to 0.
    report.X = std::max(static_cast<unsigned char>(bytes[kStart + 2]) - 33, 0);
    report.Y = std::max(static_cast<unsigned char>(bytes[kStart + 3]) - 33, 0);
    report.OldForm = true;
    return ParsedInput{false, kStart + 4, std::nullopt, report, false};
  }
  for (std::size_t i = kStart; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    // '$' lies below the usual range of final bytes, so it ends a sequence only when the body
    // starts with a digit, as in ESC [ 3 $ for Shift-Del.
    const bool rxvtFinal = c == '$' && bytes[kStart] >= '0' && bytes[kStart] <= '9';
    if ((c >= 0x40 && c <= 0x7E) || rxvtFinal) {
      const CsiParts parts = SplitCsi(bytes.substr(kStart, i - kStart), static_cast<char>(c));
      if (parts.Prefix == '<') return ParseSgrMouse(i + 1, parts);
      return CsiKey(i + 1, parts);
    }
    // A byte that cannot be inside a sequence ends it unfinished.
    if (c < 0x20 || c > 0x7E) return Swallowed(i);
    // Reached at i = 63, when 64 bytes have come without a final one. The flag makes the decoder
    // drop the remainder instead of reading it as typed text.
    if (i + 1 >= kMaxSequenceLength) {
      ParsedInput overlong = Swallowed(i + 1);
      overlong.Overlong = true;
      return overlong;
    }
  }
  return Incomplete();
}

// ---- SS3 -------------------------------------------------------------------

// Keypad keys in application mode: SS3 and a letter.
std::optional<KeyPress> KeypadKey(char final) {
  // The letters p to y stand for 0 to 9, so 'r' gives '2'.
  if (final >= 'p' && final <= 'y')
    return KeyFromByte(static_cast<unsigned char>('0' + final - 'p'));
  switch (final) {
    case 'M':
      return KeyPress{kKeyEnter, 0};
    case 'j':
      return KeyFromByte('*');
    case 'k':
      return KeyFromByte('+');
    case 'm':
      return KeyFromByte('-');
    case 'n':
      return KeyFromByte('.');
    case 'o':
      return KeyFromByte('/');
    case 'X':
      return KeyFromByte('=');
    default:
      return std::nullopt;
  }
}

ParsedInput ParseSs3(std::string_view bytes) {
  constexpr std::size_t kStart = 2;  // after ESC O
  std::size_t i = kStart;
  int modifier = 1;
  // Older xterms put the modifier between SS3 and the final: ESC O 5 A.
  if (i < bytes.size() && bytes[i] >= '1' && bytes[i] <= '8') modifier = bytes[i++] - '0';
  // Also reached after a modifier digit, since ESC O 5 still needs its final byte.
  if (i == bytes.size()) return Incomplete();
  const auto c = static_cast<unsigned char>(bytes[i]);
  // With a digit already taken, as in ESC O 5 followed by a control byte, those three bytes are
  // dropped and the control byte is parsed next.
  if (c < 0x40 || c > 0x7E) {
    // Not a sequence after all: Alt-O, and the byte stands on its own.
    return i == kStart ? Key(kStart, *AltKeyFor('O')) : Swallowed(i);
  }
  const char final = static_cast<char>(c);
  if (const auto key = LetterKey(final))
    return Named(i + 1, *key, ShiftFromModifierParameter(modifier));
  if (final >= 'a' && final <= 'd')  // rxvt: Ctrl with a cursor key
    return Named(i + 1, *LetterKey(static_cast<char>(final - 'a' + 'A')), kCtrlPressed);
  if (const auto key = KeypadKey(final)) return Key(i + 1, *key);
  return Swallowed(i + 1);
}

// ---- ESC -------------------------------------------------------------------

ParsedInput ParseEscape(std::string_view bytes) {
  // A lone ESC may be the Esc key or the start of a sequence, and only time can tell.
  if (bytes.size() == 1) return Incomplete();
  const auto next = static_cast<unsigned char>(bytes[1]);
  if (next == '[') return ParseCsi(bytes);
  // Has to come before the Alt lookup, which would accept the O and leave the rest of an SS3
  // sequence as text.
  if (next == 'O') return ParseSs3(bytes);
  // ESC x becomes Alt-X here. For a byte with no Alt key only the ESC is used up, so ESC ESC gives
  // Esc and leaves the second one for the next call.
  if (const auto alt = AltKeyFor(next)) return Key(2, *alt);
  // Esc, and what follows is a key of its own.
  return Key(1, KeyPress{kKeyEsc, 0});
}

}  // namespace

ParsedInput ParseInput(std::string_view bytes) {
  // Unsigned, because a signed char could never reach 0x80 in the test below.
  const auto first = static_cast<unsigned char>(bytes[0]);
  if (first == kEsc) return ParseEscape(bytes);
  if (first >= 0x80) return ParseUtf8(bytes);
  return Key(1, KeyFromByte(first));
}

ParsedInput ParseTimedOut(std::string_view bytes) {
  if (bytes == "\x1b") return Key(1, KeyPress{kKeyEsc, 0});
  // The bytes of Alt-O are also the start of SS3, so the key can be told apart only once the wait
  // is over.
  if (bytes == "\x1bO") return Key(2, *AltKeyFor('O'));
  // Takes a cut-off CSI sequence or UTF-8 character as a whole, so its bytes do not turn up later
  // as separate keys.
  return Swallowed(bytes.size());
}

}  // namespace rally::term
