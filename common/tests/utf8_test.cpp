/*
 * Holds DecodeUtf8 to the shared edge cases and to the lengths it reports, by which a reader finds
 * where the next character starts.
 */
#include "common/utf8.h"

#include <gtest/gtest.h>

#include "common/tests/utf8_cases.h"

namespace rally {
namespace {

TEST(Utf8Test, OnlyShortestFormsOfScalarValuesAreCharacters) {
  for (const Utf8Case& c : kUtf8EdgeCases) {
    // The letter also settles open endings: "\xE1\x80" alone would be Incomplete, but followed by
    // "a" it is Malformed.
    const Utf8Char decoded = DecodeUtf8(c.Bytes + "a");
    EXPECT_EQ(decoded.What == Utf8Char::Kind::Character, c.WellFormed) << c.Why;
    if (c.WellFormed) {
      EXPECT_EQ(decoded.Length, c.Bytes.size()) << c.Why;
    }
  }
  EXPECT_EQ(DecodeUtf8("\xF4\x8F\xBF\xBF").Code, U'\U0010FFFF');
  EXPECT_EQ(DecodeUtf8("\xC5\x99").Code, U'ř');
}

TEST(Utf8Test, ABrokenSequenceDropsOnlyWhatCameBeforeTheBreak) {
  const Utf8Char cut = DecodeUtf8(
      "\xE1\x80"
      "a");
  EXPECT_EQ(cut.What, Utf8Char::Kind::Malformed);
  EXPECT_EQ(cut.Length, 2u);
  // 0x82 cannot follow 0xE0, so it starts afresh (as a stray byte).
  EXPECT_EQ(DecodeUtf8("\xE0\x82\xA7").Length, 1u);
  // 0x9F and 0x98 are both allowed here, so only the fourth byte is lacking.
  const Utf8Char waiting = DecodeUtf8("\xF0\x9F\x98");
  EXPECT_EQ(waiting.What, Utf8Char::Kind::Incomplete);
  EXPECT_EQ(waiting.Length, 3u);
}

}  // namespace
}  // namespace rally
