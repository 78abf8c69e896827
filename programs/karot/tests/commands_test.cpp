#include "programs/karot/commands.h"

#include <gtest/gtest.h>

#include "platform/console/memory_console.h"
#include "platform/terminal/pc_keys.h"

namespace rally::scorer {
namespace {

std::optional<int> CommandForByte(char c) {
  return CommandForKey(term::KeyFromByte(static_cast<unsigned char>(c)));
}

TEST(CommandsTest, OrdinaryKeysInEitherCase) {
  const std::pair<const char*, int> table[] = {
      {"Oo8", 0}, {"Pp9", 1}, {";6", 2}, {"/3", 3},    {".2", 4},  {",1", 5},  {"Kk4", 6},
      {"Ii7", 7}, {"Qq", 8},  {"Ss", 9}, {"ZzYy", 10}, {"Xx", 11}, {"Cc", 12}, {"Vv", 13},
  };
  for (const auto& [keys, code] : table) {
    for (const char* k = keys; *k != '\0'; ++k) EXPECT_EQ(CommandForByte(*k), code) << *k;
  }
  EXPECT_EQ(CommandForKey({term::kKeyBackspace, 0}), 8);
}

TEST(CommandsTest, ExtendedKeysByScanCode) {
  const std::pair<std::uint16_t, int> table[] = {
      {term::kKeyUp, 0},   {term::kKeyPgUp, 1}, {term::kKeyRight, 2},
      {term::kKeyPgDn, 3}, {term::kKeyDown, 4}, {term::kKeyEnd, 5},
      {term::kKeyLeft, 6}, {term::kKeyHome, 7}, {term::kKeyF10, 14},
  };
  for (const auto& [key, code] : table) EXPECT_EQ(CommandForKey({key, 0}), code) << key;
}

TEST(CommandsTest, KeysWithoutCode) {
  for (char c : std::string("5lLaAjJ0 -\x82")) EXPECT_FALSE(CommandForByte(c)) << c;
  const std::uint16_t keys[] = {term::kKeyEnter,    term::kKeyEsc, term::kKeyTab, term::kKeyF1,
                                term::kKeyF9,       term::kKeyIns, term::kKeyDel, term::kKeyAltX,
                                term::kKeyCtrlPgUp, 0x3100 /* Alt-N */};
  for (std::uint16_t key : keys) EXPECT_FALSE(CommandForKey({key, 0})) << key;
}

TEST(CommandsTest, ReadCommandPassesOverKeysWithoutCode) {
  console::MemoryConsole screen;
  screen.TypeText("5L\x1b");
  screen.TypeKey(term::kKeyF1);
  screen.TypeText("k");
  EXPECT_EQ(ReadCommand(screen), 6);
  EXPECT_EQ(screen.PendingKeys(), 0u);
}

}  // namespace
}  // namespace rally::scorer
