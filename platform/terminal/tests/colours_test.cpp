#include "platform/terminal/colours.h"

#include <gtest/gtest.h>

namespace rally::term {
namespace {

TEST(Colours, PcOrderMapsOntoAnsiOrder) {
  // PC black, blue, green, cyan, red, magenta, brown, light grey, then bright.
  const int foreground[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
  const int background[16] = {40, 44, 42, 46, 41, 45, 43, 47, 40, 44, 42, 46, 41, 45, 43, 47};
  for (int colour = 0; colour < 16; ++colour) {
    EXPECT_EQ(SgrForeground(colour), foreground[colour]) << colour;
    EXPECT_EQ(SgrBackground(colour), background[colour]) << colour;
  }
  EXPECT_EQ(SgrColours(14, 1), "\x1b[93;44m");
  EXPECT_EQ(SgrColours(7, 12), "\x1b[37;41m");  // a bright background loses its high bit
}

}  // namespace
}  // namespace rally::term
