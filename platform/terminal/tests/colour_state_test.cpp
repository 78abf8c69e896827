/*
 * Takes one ColourState through a chain of colour changes and checks that Switch returns only the
 * SGR numbers that changed, and both again after Forget.
 */
#include "platform/terminal/colour_state.h"

#include <gtest/gtest.h>

namespace rally::term {
namespace {

TEST(ColourStateTest, SendsOnlyTheColourThatDiffers) {
  ColourState colours;
  struct Step {
    const char* Name;
    int Text, Background;
    const char* Sgr;
  };
  // Each step builds on the colours before it: going from 14 on 0 to 14 on 1 sends only 44.
  const Step steps[] = {
      {"unknown: both", 7, 0, "\x1b[37;40m"}, {"the same: nothing", 7, 0, ""},
      {"bright text", 14, 0, "\x1b[93m"},     {"a background", 14, 1, "\x1b[44m"},
      {"both", 0, 7, "\x1b[30;47m"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.Name);
    EXPECT_EQ(colours.Switch(step.Text, step.Background), step.Sgr);
    EXPECT_TRUE(colours.InForce(step.Text, step.Background));
  }
  colours.Forget();
  EXPECT_FALSE(colours.InForce(0, 7));
  EXPECT_EQ(colours.Switch(0, 7), "\x1b[30;47m");
}

}  // namespace
}  // namespace rally::term
