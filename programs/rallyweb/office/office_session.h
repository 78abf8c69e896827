// The office's session as the browser holds it: a random token in a cookie
// that scripts cannot read and other sites cannot send, and the CSRF token
// that every form of the session carries, derived from the session's token
// so that the database holds neither.
#pragma once

#include <cstdint>
#include <string>

namespace rally::web {

inline constexpr const char* kSessionCookie = "kancelar";
inline constexpr const char* kCsrfField = "csrf";
// Sessions end after two hours without a request.
inline constexpr std::int64_t kSessionIdleSeconds = 2 * 3600;

// The Set-Cookie value: Secure when the browser reaches the server by TLS.
std::string SessionCookie(const std::string& token, bool secure);
// The same cookie emptied and expired, for "Odhlásit".
std::string EndedSessionCookie(bool secure);

// 64 hex digits; empty for a text that is no token.
std::string CsrfToken(const std::string& sessionToken);

}  // namespace rally::web
