/*
 * Checks the rules for a participant's name and e-mail address. Both functions give back a message
 * for a bad value and nothing for a good one, so a case counts as good when the result is empty.
 */
#include "programs/rallyweb/security/field_checks.h"

#include <gtest/gtest.h>

namespace rally::web {
namespace {

// Counts repetitions, not bytes: "ř" taken 100 times is 200 bytes long.
std::string Repeat(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t k = 0; k < times; ++k) text += piece;
  return text;
}

TEST(FieldChecksTest, Names) {
  struct Case {
    std::string Name;
    bool Good;
  } cases[] = {
      {"Jana Nováková", true},
      {Repeat("ř", 100), true},  // 100 characters, 200 bytes
      {Repeat("ř", 101), false},
      {"", false},
      {"Jana\nNová", false},
      {"Jana\x7f", false},
      {"Jana \xc2\x85", false},  // C1 control
      {"Jana \xff", false},
      {"Jana \xc3", false},
      {"<script>alert(1)</script>", true},  // escaped on output, not refused
  };
  for (const Case& c : cases) EXPECT_EQ(!NameFault(c.Name), c.Good) << c.Name;
  // One character over the limit, to pin the message the user reads.
  EXPECT_EQ(*NameFault(Repeat("a", 101)), "Jméno může mít nejvýš 100 znaků.");
}

TEST(FieldChecksTest, EmailsAreCheckedLoosely) {
  // The limit is on the whole address: "@example.cz" takes 11 bytes, so 243 letters before it make
  // 254, which passes, and 245 make 256, which does not.
  struct Case {
    std::string Email;
    bool Good;
  } cases[] = {
      {"", true},
      {"jana@example.cz", true},
      {"jana.novakova+rally@pošta.cz", true},
      {"jana", false},
      {"jana@@example.cz", false},
      {"ja@na@example.cz", false},
      {"@example.cz", false},
      {"jana@", false},
      {"jana @example.cz", false},
      {"jana@example.cz\r\nBcc: x@y", false},
      {Repeat("a", 245) + "@example.cz", false},
      {Repeat("a", 243) + "@example.cz", true},  // 254 bytes
  };
  for (const Case& c : cases) EXPECT_EQ(!EmailFault(c.Email), c.Good) << c.Email;
}

}  // namespace
}  // namespace rally::web
