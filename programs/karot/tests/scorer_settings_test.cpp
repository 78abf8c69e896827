/*
 * Checks how the scorer's command line becomes settings. ParseCommandLine returns an optional: it
 * holds the settings when the parameters are accepted and is empty when one is refused, so the
 * tests assert that it has a value before they read a field.
 */
#include "programs/karot/scorer_settings.h"

#include <gtest/gtest.h>

namespace rally::scorer {
namespace {

TEST(CommandLineTest, DefaultsWithoutParameters) {
  const auto settings = ParseCommandLine({});
  ASSERT_TRUE(settings);
  EXPECT_FALSE(settings->FileNameGiven);
  EXPECT_FALSE(settings->SaveSwitchGiven);
  EXPECT_FALSE(settings->SaveRides);
  EXPECT_TRUE(settings->ColourMode);
  EXPECT_TRUE(settings->AskBonus);
  EXPECT_FALSE(settings->FixedStartGiven);
}

TEST(CommandLineTest, SwitchesInAnyCaseAndOrder) {
  const auto settings = ParseCommandLine({"/cb", "mapa.dat", "/U+", "/b-", "/s12"});
  ASSERT_TRUE(settings);
  EXPECT_TRUE(settings->FileNameGiven);
  EXPECT_EQ(settings->MapFileName, "mapa.dat");  // kept as typed; tried in upper case too
  EXPECT_TRUE(settings->SaveSwitchGiven);
  EXPECT_TRUE(settings->SaveRides);
  EXPECT_FALSE(settings->ColourMode);
  EXPECT_FALSE(settings->AskBonus);
  EXPECT_TRUE(settings->FixedStartGiven);
  EXPECT_EQ(settings->FixedStartStation, 12);
}

// A leading slash alone does not make a switch: this path is taken as the map name, and a second
// name after it is refused.
TEST(CommandLineTest, AnAbsolutePathIsAFileName) {
  auto settings = ParseCommandLine({"/u-", "/tmp/rally/mapa.dat"});
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->MapFileName, "/tmp/rally/mapa.dat");
  EXPECT_FALSE(ParseCommandLine({"/tmp/rally/mapa.dat", "b.map"}));
}

TEST(CommandLineTest, LaterSwitchWins) {
  auto settings = ParseCommandLine({"/U+", "/u-"});
  ASSERT_TRUE(settings);
  EXPECT_TRUE(settings->SaveSwitchGiven);
  EXPECT_FALSE(settings->SaveRides);
  // $ marks a hexadecimal number: $0C is 12, which replaces the 3 given before it.
  settings = ParseCommandLine({"/U-", "/U+", "/S3", "/s$0C"});
  ASSERT_TRUE(settings);
  EXPECT_TRUE(settings->SaveRides);
  EXPECT_EQ(settings->FixedStartStation, 12);
}

// The number is cut to 16 bits: 65548 - 65536 = 12, and -1 becomes 65535. Of nine digits the first
// eight count. /S0 still counts as a given start, with station 0.
TEST(CommandLineTest, StartSwitchForms) {
  struct Case {
    const char* Switch;
    std::uint16_t Station;
  };
  const Case cases[] = {
      {"/S12", 12},    {"/s+12", 12},   {"/S$0C", 12},          {"/S$0c", 12},
      {"/S-1", 65535}, {"/S65548", 12}, {"/S123456789", 24910},  // 12345678 & 0xFFFF
      {"/S0", 0},
  };
  for (const Case& c : cases) {
    const auto settings = ParseCommandLine({c.Switch});
    ASSERT_TRUE(settings) << c.Switch;
    EXPECT_TRUE(settings->FixedStartGiven) << c.Switch;
    EXPECT_EQ(settings->FixedStartStation, c.Station) << c.Switch;
  }
}

// A switch needs its complete form and nothing after it: /S a number, /U a sign. Two file names
// are refused even with switches between them.
TEST(CommandLineTest, RefusedParameters) {
  const std::vector<std::vector<std::string>> cases = {
      {"/S"},
      {"/SX"},
      {"/S12X"},
      {"/S$"},
      {"/S-"},
      {"/X"},
      {"/"},
      {"/U"},
      {"/CBX"},
      {"a.map", "b.map"},
      {"/U+", "a", "/cb", "b"},
  };
  for (const auto& parameters : cases) {
    EXPECT_FALSE(ParseCommandLine(parameters)) << parameters.front() << " ...";
  }
}

}  // namespace
}  // namespace rally::scorer
