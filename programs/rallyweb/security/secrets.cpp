/*
 * Wraps libsodium for two kinds of secret. Tokens are random, so a fast hash without a key is
 * enough, and the same token always gives the same hash to look up by. Passwords get the slow,
 * salted Argon2id instead.
 */
#include "programs/rallyweb/security/secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace rally::web {

namespace {

constexpr std::size_t kTokenBytes = 16;

bool IsTokenText(std::string_view token) {
  if (token.size() != 2 * kTokenBytes) return false;
  for (const char c : token)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace

bool StartCrypto() {
  // sodium_init gives 1 when it has already run, which is success too.
  return sodium_init() >= 0;
}

std::string NewToken() {
  std::array<unsigned char, kTokenBytes> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  // One place more than the digits, for the zero that sodium_bin2hex writes at the end.
  std::array<char, 2 * kTokenBytes + 1> hex{};
  sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
  return std::string(hex.data(), 2 * kTokenBytes);
}

std::string TokenHash(std::string_view token) {
  if (!IsTokenText(token)) return {};
  std::array<unsigned char, crypto_generichash_BYTES> hash{};
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()),
                     token.size(), nullptr, 0);
  // These are raw bytes that may include zeros, hence the explicit size.
  return std::string(reinterpret_cast<const char*>(hash.data()), hash.size());
}

bool SameSecret(std::string_view a, std::string_view b) {
  // sodium_memcmp takes one length for both, so the sizes must be equal first.
  return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string HashPassword(std::string_view password) {
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(),
                            crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                            crypto_pwhash_ALG_ARGON2ID13) != 0)
    throw std::bad_alloc();
  return hash.data();
}

bool PasswordMatches(std::string_view hash, std::string_view password) {
  // libsodium expects a zero-terminated hash, which a string_view does not promise.
  const std::string terminated(hash);
  return crypto_pwhash_str_verify(terminated.c_str(), password.data(), password.size()) == 0;
}

}  // namespace rally::web
