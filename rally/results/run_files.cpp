/*
 * Names a participant's ride report and builds the standings page. For the page, the rides of the
 * first places become routes, the map is drawn once with them, and the picture and its separate
 * legend go into the standings HTML.
 */
#include "rally/results/run_files.h"

#include "rally/drawing/map_drawing.h"
#include "rally/routes/printable_text.h"
#include "rally/standings/standings_html.h"

namespace rally::results {

std::string RideReportName(std::string_view routeFile) {
  while (routeFile.size() > 1 && routeFile.back() == '/') routeFile.remove_suffix(1);
  const std::size_t slash = routeFile.rfind('/');
  std::string_view base = slash == std::string_view::npos ? routeFile : routeFile.substr(slash + 1);
  const std::size_t dot = base.rfind('.');
  // A leading dot is part of the name, not an extension.
  if (dot != std::string_view::npos && dot > 0) base = base.substr(0, dot);
  return std::string(base) + std::string(kRideReportSuffix);
}

std::string StandingsPage(const std::vector<standings::StandingsPlace>& places,
                          const StationTable& map, std::string_view mapFile,
                          const std::vector<standings::UnscoredParticipant>& unscored,
                          const PageOptions& page) {
  std::vector<drawing::RouteToDraw> routes;
  // Places past the limit still go to the page below but are not drawn.
  for (std::size_t k = 0; k < places.size() && k < standings::kRoutesOnTheMap; ++k) {
    const scoring::ScoredParticipant& p = *places[k].Participant;
    drawing::RouteToDraw route{p.Name, {}};
    for (const scoring::ScoredRide& ride : p.Rides)
      route.Rides.push_back({ride.Train, ride.Stations});
    routes.push_back(std::move(route));
  }
  drawing::DrawOptions options;
  options.Form = drawing::SvgForm::Inline;
  options.IdPrefix = "mapa";
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
  options.Title = routes::PrintableText(mapFile.substr(mapFile.rfind('/') + 1));
  options.MarkFaults = page.MapFaults;
  options.LegendApart = true;
  const drawing::MapDrawing picture = drawing::DrawMap(map, routes, options);
  return standings::StandingsHtml(places, map, {picture.Svg, picture.LegendSvg}, unscored,
                                  page.Heading);
}

}  // namespace rally::results
