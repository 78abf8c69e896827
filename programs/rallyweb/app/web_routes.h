// Every address the rally's server answers, each handler in a file of its own.
#pragma once

#include "programs/rallyweb/app/rally_service.h"
#include "programs/rallyweb/http/router.h"

namespace rally::web {

Router MakeRouter(RallyService& service);

}  // namespace rally::web
