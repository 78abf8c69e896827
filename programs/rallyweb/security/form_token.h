// The participant's forms carry a token against cross-site posts: the same
// random value in an HttpOnly, SameSite=Strict cookie and in a hidden field;
// a post whose two do not agree changes nothing.
#pragma once

#include <string>

#include "programs/rallyweb/http/request.h"
#include "programs/rallyweb/http/response.h"

namespace rally::web {

inline constexpr const char* kFormTokenField = "token_formulare";

// The request's token when its cookie holds a sound one, else a new one.
std::string FormToken(const Request& request);

// Sets the cookie on a page that carries the token in its form.
void SetFormTokenCookie(Response& response, const std::string& token, bool secure);

// Whether the posted field agrees with the cookie.
bool FormTokenAgrees(const Request& request, const std::string& posted);

}  // namespace rally::web
