/*
 * A page takes its token from FormToken and sends it in both the form and the cookie;
 * FormTokenAgrees later compares the two. TokenHash serves here only to test the token's shape.
 */
#include "programs/rallyweb/security/form_token.h"

#include "programs/rallyweb/security/secrets.h"

namespace rally::web {

namespace {
constexpr const char* kCookie = "formular";
}

std::string FormToken(const Request& request) {
  const std::optional<std::string> cookie = request.Cookie(kCookie);
  // Reusing the token keeps forms already open in other tabs valid.
  if (cookie && !TokenHash(*cookie).empty()) return *cookie;
  return NewToken();
}

void SetFormTokenCookie(Response& response, const std::string& token, bool secure) {
  response.Headers.emplace_back("Set-Cookie", std::string(kCookie) + "=" + token +
                                                  "; Path=/; HttpOnly; SameSite=Strict" +
                                                  (secure ? "; Secure" : ""));
}

bool FormTokenAgrees(const Request& request, const std::string& posted) {
  const std::optional<std::string> cookie = request.Cookie(kCookie);
  // Without the shape test an empty cookie would agree with an empty field.
  return cookie && !TokenHash(*cookie).empty() && SameSecret(*cookie, posted);
}

}  // namespace rally::web
