#include "platform/framework/controls/text_layout.h"

#include <gtest/gtest.h>

namespace rally::ui {
namespace {

std::vector<std::string> Shown(std::string_view text, int width) {
  std::vector<std::string> out;
  for (const TextRow& row : LayoutText(text, width)) {
    out.push_back(std::string(static_cast<std::size_t>(row.Column), ' ') + row.Text);
  }
  return out;
}

TEST(TextLayout, NewLinesAndCentring) {
  // 13 starts a line; 3 at a line's start centres it in the width.
  EXPECT_EQ(Shown("ab\rcd", 10), (std::vector<std::string>{"ab", "cd"}));
  EXPECT_EQ(Shown("\3abcd\r\r\3xy", 10), (std::vector<std::string>{"   abcd", "", "    xy"}));
  EXPECT_EQ(Shown("ab\r\ncd", 10), (std::vector<std::string>{"ab", "cd"}));
  // Character 3 elsewhere is not a centring mark.
  EXPECT_EQ(LayoutText("a\3b", 10)[0].Column, 0);
}

TEST(TextLayout, WrapsAtWordsWithinTheWidth) {
  EXPECT_EQ(Shown("Nenalezl jsem data, mam vytvorit", 12),
            (std::vector<std::string>{"Nenalezl", "jsem data,", "mam vytvorit"}));
  EXPECT_EQ(Shown("hello world", 11), (std::vector<std::string>{"hello world"}));
  EXPECT_EQ(Shown("hello   world", 8), (std::vector<std::string>{"hello", "world"}));
  // A word wider than the box is cut.
  EXPECT_EQ(Shown("abcdefghij", 4), (std::vector<std::string>{"abcd", "efgh", "ij"}));
  // A centred line keeps centring on its wrapped rows.
  EXPECT_EQ(Shown("\3aa bb cc", 4), (std::vector<std::string>{" aa", " bb", " cc"}));
}

}  // namespace
}  // namespace rally::ui
