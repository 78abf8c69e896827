// The API's refusals, one wording each.
#pragma once

#include "programs/rallyweb/app/rally_service.h"
#include "programs/rallyweb/http/response.h"

namespace rally::web {

Response TooManyChecks(const RallyService& service);
Response TooManySubmissions(const RallyService& service);
Response UnknownLink();
Response FromAnotherSiteRefused();
Response PastDeadlineRefused(const RallyService& service);

}  // namespace rally::web
