// A route's text checked and scored against the rally's map by the rally's
// own rules (the route reader and the scoring model), as vysledky scores a
// route file.
#pragma once

#include <string_view>
#include <vector>

#include "programs/rallyweb/scoring/rally_map.h"
#include "rally/routes/route_file.h"
#include "rally/scoring/scored_participant.h"

namespace rally::web {

struct RouteCheck {
  std::vector<routes::RouteError> Errors;  // in the order of the text
  // The whole route scored, or, with errors, what stands before the first.
  scoring::ScoredParticipant Scored;

  bool Sound() const { return Errors.empty(); }
};

RouteCheck CheckRoute(std::string_view text, const RallyMap& map);

}  // namespace rally::web
