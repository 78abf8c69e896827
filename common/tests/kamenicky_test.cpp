/*
 * Checks the conversion between Kamenický bytes and UTF-8 in both directions: through literals,
 * over the 256 byte values, and on input that the page lacks or that is malformed. The display
 * conversion turns control bytes into visible glyphs, while the file-name conversion keeps them.
 */
#include "common/kamenicky.h"

#include <gtest/gtest.h>

#include "common/tests/utf8_cases.h"

namespace rally {
namespace {

TEST(KamenickyTest, LiteralGivesCodePageBytes) {
  // The expected text is split to end each hex escape: in one piece, the e after \xA8 would be
  // read as another hex digit.
  EXPECT_EQ("Vše je v pořádku."_kam,
            "V\xA8"
            "e je v po\xA9\xA0"
            "dku.");
  EXPECT_EQ("ČčŘřŠšŽžůÚ"_kam, "\x80\x87\x9E\xA9\x9B\xA8\x92\x91\x96\x97");
  EXPECT_EQ("§"_kam, "\xAD");  // the text byte, not the control glyph 0x15
  EXPECT_EQ("√"_kam, "\xFB");
  EXPECT_EQ("Nazev souboru: "_kam, "Nazev souboru: ");
  EXPECT_EQ("ň\r\n\t"_kam, "\xA4\r\n\t");
}

TEST(KamenickyTest, EveryByteShowsAsAPrintableGlyph) {
  for (int b = 0; b < 256; ++b) {
    const std::string utf8 = KamenickyToUtf8(std::string(1, static_cast<char>(b)));
    ASSERT_FALSE(utf8.empty());
    const auto lead = static_cast<unsigned char>(utf8[0]);
    // The lead byte is enough to test: in a multi-byte UTF-8 sequence it is above 0x7F, so a
    // control value here means a lone control character.
    EXPECT_FALSE(lead < 0x20 || lead == 0x7F) << "byte " << b;
  }
  EXPECT_EQ(KamenickyToUtf8("\x1B"), "\u2190");
  EXPECT_EQ(KamenickyToUtf8(std::string(1, '\0')), " ");
  EXPECT_EQ(KamenickyToUtf8("\x80\xFF"), "Č\u00A0");
}

TEST(KamenickyTest, UnicodeAndBackGivesTheSameBytes) {
  // Byte 0 shows as a blank and 0x15 as "§", so they come back as the blank
  // 0x20 and the letter byte 0xAD.
  EXPECT_EQ(Utf8ToKamenicky(KamenickyToUtf8("\x15")), "\xAD");
  for (int b = 1; b < 256; ++b) {
    if (b == 0x15) continue;
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToKamenicky(KamenickyToUtf8(byte)), byte) << "byte " << b;
  }
}

TEST(KamenickyTest, Utf8ToKamenickyDropsWhatThePageLacks) {
  EXPECT_EQ(Utf8ToKamenicky("Plzeň €"), "Plze\xA4 ");
  EXPECT_EQ(Utf8ToKamenicky("a\xC3"), "a");  // cut sequence
  EXPECT_EQ(Utf8ToKamenicky("a\x80"
                            "b"),
            "ab");  // stray continuation byte
  // The first two bytes are a whole "á", which gives 0xA0; the next two begin a three-byte
  // sequence that never ends.
  EXPECT_EQ(Utf8ToKamenicky("\xC3\xA1\xE2\x82"), "\xA0");
}

TEST(KamenickyTest, Utf8ToKamenickyDropsMalformedSequences) {
  for (const Utf8Case& c : kUtf8EdgeCases) {
    // The added "a" shows that a broken sequence does not swallow the character after it.
    EXPECT_EQ(Utf8ToKamenicky(c.Bytes + "a"), c.Kamenicky + "a") << c.Why;
  }
}

TEST(KamenickyTest, FileNamesKeepControlBytes) {
  EXPECT_EQ(KamenickyFileNameToUtf8("mapa\x01.dat"), "mapa\x01.dat");
  EXPECT_EQ(KamenickyFileNameToUtf8("B\xA9"
                                    "eclav"),
            "Břeclav");
}

}  // namespace
}  // namespace rally
