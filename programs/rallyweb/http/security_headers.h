// The headers every answer of the server carries: no script, style or font
// from elsewhere and no inline script, no framing, no Referer (a private
// link in the address must not leak), no guessing of content types.
#pragma once

#include "programs/rallyweb/http/response.h"

namespace rally::web {

inline constexpr const char* kContentSecurityPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' data:; "
    "connect-src 'self'; form-action 'self'; base-uri 'none'; frame-ancestors 'none'";

void AddSecurityHeaders(Response& response);

}  // namespace rally::web
