// A Kamenický text file of the suite, shown as UTF-8.
#include "programs/maptext/kamenicky_text_file.h"

#include <gtest/gtest.h>

namespace rally {
namespace {

TEST(KamenickyTextFileTest, LineEndsBecomeLfAndEveryOtherByteAGlyph) {
  const struct {
    std::string_view Bytes;
    std::string_view Utf8;
  } cases[] = {
      {"  4 Pe\x87ky\r\n 12 \x80\xA0slav\r\n", "  4 Pečky\n 12 Čáslav\n"},
      {"Celkem bod\x96:\n\nx", "Celkem bodů:\n\nx"},
      // A CR that ends no line, and other control bytes, are glyphs.
      {"a\rb\x1B[2J\x07\r\r\n", "a♪b←[2J•♪\n"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(KamenickyTextFileToUtf8(c.Bytes), c.Utf8) << c.Utf8;
}

}  // namespace
}  // namespace rally
