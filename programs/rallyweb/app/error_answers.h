// The answers the server gives itself (404, 405, 413, 500, ...): for the API
// JSON as its clients read it, for every other address a Czech page in the
// rally's frame.
#pragma once

#include "programs/rallyweb/app/rally_service.h"
#include "programs/rallyweb/http/router.h"

namespace rally::web {

ErrorAnswer RallyErrorAnswer(const RallyService& service);

}  // namespace rally::web
