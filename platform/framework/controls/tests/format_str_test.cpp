/*
 * Checks the exact text FormatStr builds: a table of formats with their values, then accented
 * bytes that must pass through unchanged, then fields that have no value or no known conversion
 * and must be copied as written.
 */
#include "platform/framework/controls/format_str.h"

#include <gtest/gtest.h>

#include "common/kamenicky.h"

namespace rally::ui {
namespace {

TEST(FormatStr, FillsFieldsInOrder) {
  struct Case {
    const char* Format;
    FormatParams Params;
    std::string Expected;
  };
  const Case cases[] = {
      {"(kód %d) nebyla nalezena", {65025}, "(kód 65025) nebyla nalezena"},
      {"%s a %s", {"jedna", "dvě"}, "jedna a dvě"},
      {"[%5d][%-5d][%05d]", {42, 42, -42}, "[   42][42   ][-0042]"},
      {"[%6s][%-6s]", {"ab", "ab"}, "[    ab][ab    ]"},
      {"%x %c %%", {255, 65}, "ff A %"},
      {"%s", {7}, "7"},
  };
  // Streaming the format into the check names the failing table row.
  for (const Case& c : cases) EXPECT_EQ(FormatStr(c.Format, c.Params), c.Expected) << c.Format;
}

TEST(FormatStr, KeepsKamenickyBytes) {
  const std::string name("Mám přepsat"_kam);
  EXPECT_EQ(FormatStr("%s ???", {name}), name + " ???");
}

TEST(FormatStr, CopiesFieldsItCannotFill) {
  EXPECT_EQ(FormatStr("%d and %d", {1}), "1 and %d");
  EXPECT_EQ(FormatStr("50%", {}), "50%");
  EXPECT_EQ(FormatStr("%q %5", {1}), "%q %5");
}

}  // namespace
}  // namespace rally::ui
