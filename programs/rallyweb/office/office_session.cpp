/*
 * Builds the cookie values that start and end the office's session, and derives from the session's
 * token, by a keyed hash, the CSRF token its forms carry.
 */
#include "programs/rallyweb/office/office_session.h"

#include <sodium.h>

#include <array>
#include <string_view>

#include "programs/rallyweb/security/secrets.h"

namespace rally::web {

namespace {

std::string Attributes(bool secure) {
  return std::string("; Path=/; HttpOnly; SameSite=Strict") + (secure ? "; Secure" : "");
}

}  // namespace

std::string SessionCookie(const std::string& token, bool secure) {
  return std::string(kSessionCookie) + "=" + token + Attributes(secure);
}

std::string EndedSessionCookie(bool secure) {
  // The name and path match the live cookie's, so the browser replaces that one and Max-Age=0
  // drops it.
  return std::string(kSessionCookie) + "=" + Attributes(secure) + "; Max-Age=0";
}

std::string CsrfToken(const std::string& sessionToken) {
  if (TokenHash(sessionToken).empty()) return {};
  constexpr std::string_view kPurpose = "rallyweb office csrf";
  std::array<unsigned char, 32> hash{};
  // The session token is the key and the purpose the message, so a form's field does not give the
  // session token away.
  crypto_generichash(hash.data(), hash.size(),
                     reinterpret_cast<const unsigned char*>(kPurpose.data()), kPurpose.size(),
                     reinterpret_cast<const unsigned char*>(sessionToken.data()),
                     sessionToken.size());
  // 32 bytes make 64 digits; the extra char is for the NUL that sodium_bin2hex writes.
  std::array<char, 2 * 32 + 1> hex{};
  sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
  return std::string(hex.data(), 2 * 32);
}

}  // namespace rally::web
