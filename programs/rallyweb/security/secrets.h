// Random tokens and password hashes from libsodium.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rally::web {

// Initialises libsodium once; false when the system gives it no randomness.
bool StartCrypto();

// 128 random bits as 32 lowercase hex digits, fit for a URL.
std::string NewToken();

// A token's key in the database: its BLAKE2b hash, so that the database
// alone never yields a working link. Empty for a text that is no token.
std::string TokenHash(std::string_view token);

// Whether two strings are equal, in a time that depends only on their size.
bool SameSecret(std::string_view a, std::string_view b);

// Argon2id in libsodium's string form (salt and costs inside).
std::string HashPassword(std::string_view password);
bool PasswordMatches(std::string_view hash, std::string_view password);

}  // namespace rally::web
