// A route sent to be kept, new or changed, by the form or the API: the same
// rules for both. A route is stored only when it is sound, before the
// deadline and within the sender's hourly limit; Stored means committed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "programs/rallyweb/app/rally_service.h"
#include "programs/rallyweb/scoring/route_check.h"

namespace rally::web {

// The route checked as for scoring, and what a kept route must be beyond
// that: valid UTF-8 and a name fit for the standings.
RouteCheck CheckSubmission(std::string_view text, const RallyMap& map);

enum class SubmitStatus { Stored, Refused, Late, TooMany, UnknownToken };

struct SubmitResult {
  SubmitStatus Status = SubmitStatus::Refused;
  RouteCheck Check;
  std::string Token;  // of a new route
};

// A new route when `token` is empty, else a new version of the route it
// names. `email` must have passed EmailFault.
SubmitResult SubmitRoute(RallyService& service, const Request& request, const std::string& text,
                         const std::string& email, const std::optional<std::string>& token);

}  // namespace rally::web
