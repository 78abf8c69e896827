/*
 * Checks the random tokens, their hashes and the password hashing. StartCrypto comes first in both
 * tests. Tokens are looked up by a repeatable hash, whereas password hashes differ from call to
 * call and can only be checked through PasswordMatches.
 */
#include "programs/rallyweb/security/secrets.h"

#include <set>

#include <gtest/gtest.h>

namespace rally::web {
namespace {

TEST(SecretsTest, TokensAreLongRandomAndHashedForTheDatabase) {
  ASSERT_TRUE(StartCrypto());
  std::set<std::string> seen;
  for (int k = 0; k < 100; ++k) {
    const std::string token = NewToken();
    EXPECT_EQ(token.size(), 32u);  // 128 bits
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(TokenHash(token).size(), 32u);
    seen.insert(token);
  }
  EXPECT_EQ(seen.size(), 100u);
  const std::string token = NewToken();
  EXPECT_EQ(TokenHash(token), TokenHash(token));
  EXPECT_NE(TokenHash(token), TokenHash(NewToken()));
  // Not a token: empty, too short, upper case, 33 digits instead of 32, and characters that are no
  // hex digits. The empty result marks them as malformed.
  for (const std::string bad : {"", "abc", "ABCDEF0123456789ABCDEF0123456789",
                                "0123456789abcdef0123456789abcdef0", "../../etc/passwd"})
    EXPECT_EQ(TokenHash(bad), "") << bad;
}

TEST(SecretsTest, PasswordsAreHashedWithArgon2id) {
  ASSERT_TRUE(StartCrypto());
  const std::string hash = HashPassword("tajné heslo");
  EXPECT_TRUE(hash.starts_with("$argon2id$"));
  EXPECT_TRUE(PasswordMatches(hash, "tajné heslo"));
  // Only the accent on the e differs.
  EXPECT_FALSE(PasswordMatches(hash, "tajne heslo"));
  EXPECT_NE(hash, HashPassword("tajné heslo")) << "salted";
  EXPECT_TRUE(SameSecret("abc", "abc"));
  EXPECT_FALSE(SameSecret("abc", "abd"));
  EXPECT_FALSE(SameSecret("abc", "abcd"));
}

}  // namespace
}  // namespace rally::web
