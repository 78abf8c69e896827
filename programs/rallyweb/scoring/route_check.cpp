#include "programs/rallyweb/scoring/route_check.h"

#include "rally/scoring/score_route.h"

namespace rally::web {

RouteCheck CheckRoute(std::string_view text, const RallyMap& map) {
  RouteCheck check;
  routes::RouteFileResult read;
  {
    const RallyMap::LentIndex index = map.Index();
    read = routes::ParseRouteText(text, "", *index);
  }
  check.Errors = std::move(read.Errors);
  const routes::ParticipantRoute& route = read.Route ? *read.Route : read.BeforeFirstError;
  // Without a start there is nothing to score, not even an empty report.
  if (route.StartStation == 0)
    check.Scored.Name = route.Name;
  else
    check.Scored = scoring::ScoreRoute(route, map.Table());
  return check;
}

}  // namespace rally::web
