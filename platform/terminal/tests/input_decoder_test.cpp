/*
 * Feeds hand-written byte strings to an InputDecoder and checks the key and mouse events that come
 * out. Feed hands over bytes together with the time they arrived, and Next is then called until it
 * has nothing to give. The flag passed as true to Next says that no more bytes will follow, so a
 * half-finished sequence is settled at once; the timing tests leave it out and move the time
 * forward instead. Times are offsets from one fixed start, so no test here sleeps or depends on
 * the speed of the machine.
 */
#include "platform/terminal/input_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/tests/utf8_cases.h"
#include "platform/terminal/pc_keys.h"

namespace rally::term {
namespace {

using namespace std::chrono_literals;

// The clock's epoch serves as the start, because the tests use only the distance between two
// times.
const Clock::time_point kStart{};

// All key codes the bytes decode to, with nothing more to come.
std::vector<std::uint16_t> Keys(std::string_view bytes) {
  // A new decoder for each call, so bytes held back by one case cannot leak into the next.
  InputDecoder decoder;
  decoder.Feed(bytes, kStart);
  std::vector<std::uint16_t> codes;
  while (auto event = decoder.Next(kStart, true)) {
    // Other events are passed over, so an empty result means that no key came out, not that no
    // event did.
    if (event->What == InputEvent::Kind::Key) codes.push_back(event->Key.KeyCode);
  }
  return codes;
}

// Code holds the scan code in the high byte and the character in the low one: 0x1E61 is scan code
// 0x1E with 'a' (0x61). Keys without a character have a low byte of 0, as in 0x3C00.
struct SequenceCase {
  const char* Bytes;
  std::uint16_t Code;
};

TEST(InputDecoder, EverySequenceOfTheKeyTable) {
  // Bytes is a C string and ends at its first zero byte, so a case for byte 0 cannot be written in
  // this table.
  const SequenceCase cases[] = {
      {"\r", kKeyEnter},
      {"\n", kKeyEnter},
      {"\x7f", kKeyBackspace},
      {"\b", kKeyBackspace},
      {"\t", kKeyTab},
      {"\x1b[Z", kKeyShiftTab},
      {"\x1b[A", kKeyUp},
      {"\x1b[B", kKeyDown},
      {"\x1b[D", kKeyLeft},
      {"\x1b[C", kKeyRight},
      {"\x1bOA", kKeyUp},
      {"\x1bOB", kKeyDown},
      {"\x1bOD", kKeyLeft},
      {"\x1bOC", kKeyRight},
      {"\x1b[1;2A", kKeyUp},
      {"\x1b[H", kKeyHome},
      {"\x1bOH", kKeyHome},
      {"\x1b[1~", kKeyHome},
      {"\x1b[7~", kKeyHome},
      {"\x1b[F", kKeyEnd},
      {"\x1bOF", kKeyEnd},
      {"\x1b[4~", kKeyEnd},
      {"\x1b[8~", kKeyEnd},
      {"\x1b[2~", kKeyIns},
      {"\x1b[3~", kKeyDel},
      {"\x1b[5~", kKeyPgUp},
      {"\x1b[6~", kKeyPgDn},
      {"\x1b[5;5~", kKeyCtrlPgUp},
      {"\x1b[6;5~", kKeyCtrlPgDn},
      {"\x1bOP", kKeyF1},
      {"\x1bOQ", 0x3C00},
      {"\x1bOR", 0x3D00},
      {"\x1bOS", 0x3E00},
      {"\x1b[11~", kKeyF1},
      {"\x1b[12~", 0x3C00},
      {"\x1b[13~", 0x3D00},
      {"\x1b[14~", 0x3E00},
      {"\x1b[[A", kKeyF1},
      {"\x1b[[B", 0x3C00},
      {"\x1b[[C", 0x3D00},
      {"\x1b[[D", 0x3E00},
      {"\x1b[[E", kKeyF5},
      {"\x1b[1;5P", 0x5E00},
      {"\x1b[15~", kKeyF5},
      {"\x1b[17~", kKeyF6},
      {"\x1b[18~", kKeyF7},
      {"\x1b[19~", 0x4200},
      {"\x1b[20~", kKeyF9},
      {"\x1b[21~", kKeyF10},
      {"\x1b[15;5~", kKeyCtrlF5},
      {"\x1b[17;2~", kKeyShiftF6},
      {"\x1b[1;3R", kKeyAltF3},
      {"\x1b[13;3~", kKeyAltF3},
      {"\x1bx", kKeyAltX},
      {"\x1bX", kKeyAltX},
      {"\x1bn", 0x3100},
      {"\x1bJ", 0x2400},
      {"\x01", 0x1E01},
      {"\x03", kKeyCtrlC},
      {"a", 0x1E61},
      {"\xc3\xa1", 0x00A0},  // á
      {"\xc5\xbd", 0x0092},  // Ž
      // Terminals that differ: the Linux console sends no modifiers, rxvt
      // its own suffixes, and keypads in application mode SS3 letters.
      {"\x1b[5^", kKeyCtrlPgUp},
      {"\x1b[6^", kKeyCtrlPgDn},
      {"\x1b[15^", kKeyCtrlF5},
      {"\x1b[29~", kKeyShiftF6},
      {"\x1bOa", 0x8D00},
      {"\x1b[a", kKeyUp},
      {"\x1bOx", 0x0938},
      {"\x1bOM", kKeyEnter},
      {"\x1bO5D", 0x7300},
  };
  for (const SequenceCase& c : cases) {
    // Comparing with a list of one key also catches a sequence that is recognised too early and
    // leaves its tail behind as ordinary characters.
    EXPECT_EQ(Keys(c.Bytes), std::vector<std::uint16_t>{c.Code}) << testing::PrintToString(c.Bytes);
  }
}

TEST(InputDecoder, ModifiersOfTheXtermFormsSetTheShiftState) {
  // The parameter is 1 plus a sum of Shift 1, Alt 2 and Ctrl 4. For example 6 is 1 + 1 + 4, so
  // Ctrl and Shift.
  const std::pair<const char*, std::uint8_t> cases[] = {
      {"\x1b[1;2D", kShiftPressed},
      {"\x1b[1;3D", kAltPressed},
      {"\x1b[1;4D", kShiftPressed | kAltPressed},
      {"\x1b[1;5D", kCtrlPressed},
      {"\x1b[1;6D", kCtrlPressed | kShiftPressed},
      {"\x1b[1;7D", kCtrlPressed | kAltPressed},
      {"\x1b[D", 0},
  };
  for (const auto& [bytes, shift] : cases) {
    InputDecoder decoder;
    decoder.Feed(bytes, kStart);
    const auto event = decoder.Next(kStart, true);
    ASSERT_TRUE(event) << testing::PrintToString(bytes);
    EXPECT_EQ(event->Key.Shift, shift) << testing::PrintToString(bytes);
  }
  // Ctrl gives the arrow a code of its own, while Shift keeps the plain code and shows only in the
  // shift state.
  EXPECT_EQ(Keys("\x1b[1;5D"), std::vector<std::uint16_t>{0x7300});  // Ctrl-Left
  EXPECT_EQ(Keys("\x1b[1;2D"), std::vector<std::uint16_t>{kKeyLeft});
}

TEST(InputDecoder, UnknownSequencesAreSwallowedWhole) {
  // Ordinary text after an unknown sequence shows where the decoder stopped swallowing: in the
  // first case the sequence ends at '~' and 'a' still arrives as 0x1E61. An empty list means that
  // no byte leaked out as a key.
  const std::pair<const char*, std::vector<std::uint16_t>> cases[] = {
      {"\x1b[99~a", {0x1E61}},
      {"\x1b[?1;2c"
       "b",
       {0x3062}},
      {"\x1b[200~xy\x1b[201~", {0x2D78, 0x1579}},  // paste markers go, the text stays
      {"\x1b[I\x1b[O", {}},                        // focus reports
      {"\x1b[1;5X", {}},
      {"\x1b[[Z", {}},
      {"\x1bO~", {}},
      {"\x1b[12\x1b[A", {kKeyUp}},  // cut short by the next sequence
  };
  for (const auto& [bytes, codes] : cases) {
    EXPECT_EQ(Keys(bytes), codes) << testing::PrintToString(bytes);
  }
  // A parameter of 100 digits fits no integer type, yet it must be consumed up to its '~', leaving
  // just the q.
  EXPECT_EQ(Keys(std::string("\x1b[") + std::string(100, '1') + "~q"),
            std::vector<std::uint16_t>{0x1071});
}

TEST(InputDecoder, Utf8IsReadAsTheLeadByteAnnounces) {
  // The literals are split because a hex escape takes in as many hex digits as follow: "\x8da"
  // would be read as one escape instead of byte 0x8D and the letter a.
  const std::pair<std::string, std::vector<std::uint16_t>> cases[] = {
      {"\xc4\x8d"
       "a",
       {0x0087, 0x1E61}},  // č then a
      {"\xe2\x82\xac"
       "a",
       {0x1E61}},  // € has no Kamenický byte
      {"\xf0\x9f\x98\x80"
       "a",
       {0x1E61}},            // nor has an emoji
      {"\xe2\x98\xba", {}},  // the glyph of 0x01 is no Ctrl-A
      {"\xc4"
       "a",
       {0x1E61}},  // broken sequence
      {"\x80\xbf"
       "a",
       {0x1E61}},  // stray continuation bytes
      {"\xc0\x81"
       "a",
       {0x1E61}},  // overlong form of a control byte
  };
  for (const auto& [bytes, codes] : cases) {
    EXPECT_EQ(Keys(bytes), codes) << testing::PrintToString(bytes);
  }
}

TEST(InputDecoder, MalformedUtf8MakesNoKey) {
  for (const Utf8Case& c : kUtf8EdgeCases) {
    // The expected keys are built from the case's Kamenický bytes through KeyFromByte, so the
    // table need not spell out key codes. The added 'a' shows that decoding is back in step after
    // the bad bytes.
    std::vector<std::uint16_t> expected;
    for (const char b : c.Kamenicky + "a")
      expected.push_back(KeyFromByte(static_cast<unsigned char>(b)).KeyCode);
    EXPECT_EQ(Keys(c.Bytes + "a"), expected) << c.Why;
  }
}

TEST(InputDecoder, EscWaitsForTheTimeoutBeforeItIsEsc) {
  InputDecoder decoder;
  decoder.Feed("\x1b", kStart);
  // Too early to decide: the ESC may still begin a sequence, so it is held and no event is given.
  EXPECT_FALSE(decoder.Next(kStart + 10ms));
  EXPECT_TRUE(decoder.Holding());
  // Exactly at the timeout the wait is over; the limit itself counts as expired.
  const auto esc = decoder.Next(kStart + kEscapeTimeout);
  ASSERT_TRUE(esc);
  EXPECT_EQ(esc->Key.KeyCode, kKeyEsc);
  EXPECT_FALSE(decoder.Holding());
}

TEST(InputDecoder, ALetterWithinTheTimeoutMakesAltLetter) {
  InputDecoder decoder;
  decoder.Feed("\x1b", kStart);
  // This call must leave the ESC in place, or the x arriving 5 ms later would be a plain letter.
  EXPECT_FALSE(decoder.Next(kStart + 5ms));
  decoder.Feed("x", kStart + 10ms);
  const auto key = decoder.Next(kStart + 10ms);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->Key.KeyCode, kKeyAltX);
  EXPECT_EQ(key->Key.Shift, kAltPressed);
}

TEST(InputDecoder, SequenceSplitAcrossReadsIsWaitedFor) {
  InputDecoder decoder;
  decoder.Feed("\x1b[1", kStart);
  EXPECT_FALSE(decoder.Next(kStart + 1ms));
  // Joined with the held part this makes ESC [15~, which is F5. Had the first part been given up,
  // '5' and '~' would appear as typed characters.
  decoder.Feed("5~", kStart + 20ms);
  EXPECT_EQ(decoder.Next(kStart + 21ms)->Key.KeyCode, kKeyF5);
}

TEST(InputDecoder, WithNothingMoreToComeHeldBytesAreResolved) {
  EXPECT_EQ(Keys("\x1b"), std::vector<std::uint16_t>{kKeyEsc});
  EXPECT_EQ(Keys("a\x1b"), (std::vector<std::uint16_t>{0x1E61, kKeyEsc}));
  // ESC has no Alt form with a second ESC or with Enter, so both bytes become keys. ESC O does
  // have one, and is Alt-O when no letter follows to complete a sequence.
  EXPECT_EQ(Keys("\x1b\x1b"), (std::vector<std::uint16_t>{kKeyEsc, kKeyEsc}));
  EXPECT_EQ(Keys("\x1bO"), std::vector<std::uint16_t>{0x1800});  // Alt-O
  EXPECT_EQ(Keys("\x1b\r"), (std::vector<std::uint16_t>{kKeyEsc, kKeyEnter}));
  // An unfinished sequence or UTF-8 character is dropped, not broken up into Esc and single
  // characters.
  EXPECT_EQ(Keys("\x1b[1;"), std::vector<std::uint16_t>{});
  EXPECT_EQ(Keys("\xc4"), std::vector<std::uint16_t>{});
}

TEST(InputDecoder, BurstOfKeysComesOutInOrder) {
  std::string bytes;
  std::vector<std::uint16_t> expected;
  for (int i = 0; i < 200; ++i) {
    // Up is sent as ESC [A and Down as ESC OB, with a one-byte key between them. The 200 keys make
    // 466 bytes in a single Feed, so the decoder has to find each boundary from the bytes alone.
    bytes += i % 3 == 0 ? "\x1b[A" : i % 3 == 1 ? "6" : "\x1bOB";
    expected.push_back(i % 3 == 0 ? kKeyUp : i % 3 == 1 ? 0x0736 : kKeyDown);
  }
  EXPECT_EQ(Keys(bytes), expected);
}

// ---- mouse -----------------------------------------------------------------

std::vector<MouseReport> Mice(InputDecoder& decoder, std::string_view bytes, Clock::time_point at) {
  // The caller owns the decoder, unlike in Keys, because held buttons and the last click must
  // carry over from one call to the next.
  decoder.Feed(bytes, at);
  std::vector<MouseReport> reports;
  while (auto event = decoder.Next(at, true)) {
    if (event->What == InputEvent::Kind::Mouse) reports.push_back(event->Mouse);
  }
  return reports;
}

TEST(InputDecoder, SgrMouseReportsCarryButtonsAndZeroBasedCells) {
  InputDecoder decoder;
  // Columns and rows are sent counting from 1, so 10;5 is cell 9, 4. Adding 32 to the button marks
  // motion, and a final 'm' instead of 'M' marks a release.
  auto reports = Mice(decoder, "\x1b[<0;10;5M\x1b[<32;300;200M\x1b[<0;300;200m", kStart);
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0].Action, MouseAction::Press);
  EXPECT_EQ(reports[0].X, 9);
  EXPECT_EQ(reports[0].Y, 4);
  EXPECT_EQ(reports[0].Buttons, kMouseLeft);
  EXPECT_EQ(reports[1].Action, MouseAction::Move);
  EXPECT_EQ(reports[1].X, 299);  // wide coordinates are not cut
  EXPECT_EQ(reports[1].Buttons, kMouseLeft);
  EXPECT_EQ(reports[2].Action, MouseAction::Release);
  EXPECT_EQ(reports[2].Buttons, 0);

  // Button 2 is the right one, and 16 is the left button (0) with Ctrl added. Buttons holds all
  // that are down after the report, so the second press shows both.
  reports = Mice(decoder, "\x1b[<2;1;1M\x1b[<16;1;1M\x1b[<2;1;1m", kStart + 1s);
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[1].Buttons, kMouseLeft | kMouseRight);
  EXPECT_EQ(reports[1].Shift, kCtrlPressed);
  EXPECT_EQ(reports[2].Buttons, kMouseLeft);  // left still held

  EXPECT_TRUE(Mice(decoder, "\x1b[<64;1;1M\x1b[<65;1;1M", kStart + 2s).empty());  // wheel
}

TEST(InputDecoder, OldMouseReports) {
  InputDecoder decoder;
  // After ESC [M come three bytes, each raised by 32: button, column, row. '!' is 33, so 1, so
  // cell 0; 0x2a is 42, so 10, so cell 9. '#' gives button 3, a release that does not name its
  // button.
  const auto reports = Mice(decoder, "\x1b[M !!\x1b[M#\x2a\x22", kStart);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].Action, MouseAction::Press);
  EXPECT_EQ(reports[0].X, 0);
  EXPECT_EQ(reports[0].Y, 0);
  EXPECT_EQ(reports[0].Buttons, kMouseLeft);
  EXPECT_EQ(reports[1].Action, MouseAction::Release);
  EXPECT_EQ(reports[1].X, 9);
  EXPECT_EQ(reports[1].Y, 1);
  EXPECT_EQ(reports[1].Buttons, 0);
}

TEST(InputDecoder, DoubleClickNeedsTheSameCellWithinTheTime) {
  // The release lets the next press start from a button that is up. Index 0 below picks the press
  // report.
  const std::string press = "\x1b[<0;4;4M\x1b[<0;4;4m";
  InputDecoder decoder;
  EXPECT_FALSE(Mice(decoder, press, kStart)[0].DoubleClick);
  EXPECT_TRUE(Mice(decoder, press, kStart + 200ms)[0].DoubleClick);
  // Only 100 ms after the second press, but that one completed a pair, so counting starts anew.
  EXPECT_FALSE(Mice(decoder, press, kStart + 300ms)[0].DoubleClick);  // a third press
  EXPECT_FALSE(Mice(decoder, press, kStart + 1s)[0].DoubleClick);
  EXPECT_FALSE(Mice(decoder, "\x1b[<0;5;4M", kStart + 1100ms)[0].DoubleClick);  // other cell
  // This is the release of the press before it, sent so that the press at 4 s is a new one on the
  // same cell.
  EXPECT_FALSE(Mice(decoder, "\x1b[<0;5;4m", kStart + 3s)[0].DoubleClick);
  EXPECT_FALSE(Mice(decoder, "\x1b[<0;5;4M", kStart + 4s)[0].DoubleClick);  // too late
}

}  // namespace
}  // namespace rally::term
