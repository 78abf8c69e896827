// Whether a browser sent the request from another site's page: such a
// request changes nothing (a script of any site may post a text/plain body).
#pragma once

#include "programs/rallyweb/http/request.h"

namespace rally::web {

bool FromAnotherSite(const Request& request);

}  // namespace rally::web
