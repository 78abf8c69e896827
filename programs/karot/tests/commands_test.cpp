/*
 * Checks which keys give a scorer command, from plain characters through extended keys to keys
 * that must give nothing. The first tests call the lookup directly, one key at a time. The last
 * one queues keys on a console in memory and checks that the reading loop skips the useless ones.
 */
#include "programs/karot/commands.h"

#include <gtest/gtest.h>

#include "platform/console/memory_console.h"
#include "platform/terminal/pc_keys.h"

namespace rally::scorer {
namespace {

std::optional<Command> CommandForByte(char c) {
  // The cast keeps bytes above 127 positive: where char is signed, \x82 would otherwise arrive as
  // -126 instead of 130.
  return CommandForKey(term::KeyFromByte(static_cast<unsigned char>(c)));
}

TEST(CommandsTest, OrdinaryKeysInEitherCase) {
  const std::pair<const char*, Command> table[] = {
      {"Oo8", Command::StepNorth},      {"Pp9", Command::StepNorthEast},
      {";6", Command::StepEast},        {"/3", Command::StepSouthEast},
      {".2", Command::StepSouth},       {",1", Command::StepSouthWest},
      {"Kk4", Command::StepWest},       {"Ii7", Command::StepNorthWest},
      {"Qq", Command::UndoLeg},         {"Ss", Command::CancelRide},
      {"ZzYy", Command::CloseStopping}, {"Xx", Command::CloseSemiFast},
      {"Cc", Command::CloseExpress},    {"Vv", Command::Totals},
  };
  for (const auto& [keys, code] : table) {
    // Each string is a set of single keys, not a sequence: "Oo8" means that O, o and 8 each step
    // north.
    for (const char* k = keys; *k != '\0'; ++k) EXPECT_EQ(CommandForByte(*k), code) << *k;
  }
  EXPECT_EQ(CommandForKey({term::kKeyBackspace, 0}), Command::UndoLeg);
}

TEST(CommandsTest, ExtendedKeys) {
  const std::pair<std::uint16_t, Command> table[] = {
      {term::kKeyUp, Command::StepNorth},        {term::kKeyPgUp, Command::StepNorthEast},
      {term::kKeyRight, Command::StepEast},      {term::kKeyPgDn, Command::StepSouthEast},
      {term::kKeyDown, Command::StepSouth},      {term::kKeyEnd, Command::StepSouthWest},
      {term::kKeyLeft, Command::StepWest},       {term::kKeyHome, Command::StepNorthWest},
      {term::kKeyF10, Command::NextParticipant},
  };
  // The second value is 0 throughout, so the key code alone has to decide the command.
  for (const auto& [key, code] : table) EXPECT_EQ(CommandForKey({key, 0}), code) << key;
}

TEST(CommandsTest, KeysWithoutCode) {
  for (char c : std::string("5lLaAjJ0 -\x82")) EXPECT_FALSE(CommandForByte(c)) << c;
  const std::uint16_t keys[] = {term::kKeyEnter,    term::kKeyEsc,
                                term::kKeyTab,      term::kKeyF1,
                                term::kKeyF9,       term::kKeyIns,
                                term::kKeyDel,      term::kKeyAltX,
                                term::kKeyCtrlPgUp, term::AltKeyFor('n')->KeyCode};
  for (std::uint16_t key : keys) EXPECT_FALSE(CommandForKey({key, 0})) << key;
}

TEST(CommandsTest, ReadCommandPassesOverKeysWithoutCode) {
  console::MemoryConsole screen;
  screen.TypeText("5L\x1b");
  screen.TypeKey(term::kKeyF1);
  screen.TypeText("k");
  EXPECT_EQ(ReadCommand(screen), Command::StepWest);
  // The keys passed over must be used up as well; one left in the queue would be read again by the
  // next call.
  EXPECT_EQ(screen.PendingKeys(), 0u);
}

}  // namespace
}  // namespace rally::scorer
