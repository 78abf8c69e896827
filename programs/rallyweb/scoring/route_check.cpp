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
  check.Scored =
      vysledky::ScoreRoute(read.Route ? *read.Route : read.BeforeFirstError, map.Table());
  return check;
}

}  // namespace rally::web
