#include "programs/rallyweb/http/security_headers.h"

namespace rally::web {

void AddSecurityHeaders(Response& response) {
  bool policySet = false;
  for (const auto& [name, value] : response.Headers) policySet |= name == "Content-Security-Policy";
  // A page that carries its own style (the published standings) says which.
  if (!policySet) response.Headers.emplace_back("Content-Security-Policy", kContentSecurityPolicy);
  response.Headers.emplace_back("Referrer-Policy", "no-referrer");
  response.Headers.emplace_back("X-Content-Type-Options", "nosniff");
  response.Headers.emplace_back("X-Frame-Options", "DENY");
  response.Headers.emplace_back("Cross-Origin-Opener-Policy", "same-origin");
  bool cacheSet = false;
  for (const auto& [name, value] : response.Headers) cacheSet |= name == "Cache-Control";
  // Pages may hold a private link or a participant's data.
  if (!cacheSet) response.Headers.emplace_back("Cache-Control", "no-store");
}

}  // namespace rally::web
