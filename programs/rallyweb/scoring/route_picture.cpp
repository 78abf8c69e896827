/*
 * Hands the scored rides to the map drawing as a single route, and builds a text key from the same
 * name, trains and stations so that a page can tell whether its picture still fits.
 */
#include "programs/rallyweb/scoring/route_picture.h"

#include "rally/drawing/map_drawing.h"

namespace rally::web {

std::string RoutePicture(const RouteCheck& check, const RallyMap& map) {
  std::vector<drawing::RouteToDraw> routes;
  // Without rides the map is drawn bare, which is why the key then leaves out the name too.
  if (!check.Scored.Rides.empty()) {
    drawing::RouteToDraw route{check.Scored.Name, {}};
    for (const scoring::ScoredRide& ride : check.Scored.Rides)
      route.Rides.push_back({ride.Train, ride.Stations});
    routes.push_back(std::move(route));
  }
  drawing::DrawOptions options;
  options.Form = drawing::SvgForm::Inline;
  options.IdPrefix = "mapa";
  options.Title = map.Name();
  // The map's faults are the office's to mend, not the participant's.
  options.MarkFaults = false;
  return drawing::DrawMap(map.Table(), map.Layout(), routes, options).Svg;
}

std::string RoutePictureKey(const RouteCheck& check) {
  std::string key = check.Scored.Rides.empty() ? "" : check.Scored.Name;
  for (const scoring::ScoredRide& ride : check.Scored.Rides) {
    // A ride of train value 1 through stations 5 and 9 adds "|1:5:9".
    key += '|' + std::to_string(static_cast<int>(ride.Train));
    for (const std::uint16_t station : ride.Stations) key += ':' + std::to_string(station);
  }
  return key;
}

}  // namespace rally::web
