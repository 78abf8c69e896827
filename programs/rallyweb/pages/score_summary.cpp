/*
 * Shows a scored route in two independent forms: a table of its rides and the ride report as
 * preformatted text. Both display what the RouteCheck holds and calculate no points themselves.
 */
#include "programs/rallyweb/pages/score_summary.h"

#include "common/kamenicky.h"
#include "programs/rallyweb/pages/html_text.h"
#include "programs/rallyweb/scoring/route_json.h"

namespace rally::web {

std::string RidesTableHtml(const RouteCheck& check, const RallyMap& map) {
  const scoring::ScoredParticipant& scored = check.Scored;
  std::string html =
      "<table class=\"jizdy\">\n<caption>Bodování</caption>\n<thead><tr><th "
      "scope=\"col\">Jízda</th>"
      "<th scope=\"col\">Vlak</th><th scope=\"col\">Stanice</th><th scope=\"col\">km</th>"
      "<th scope=\"col\">Započtené km</th><th scope=\"col\">Body</th></tr></thead>\n<tbody>\n";
  // One index serves the whole table.
  const RallyMap::LentIndex index = map.Index();
  for (std::size_t k = 0; k < scored.Rides.size(); ++k) {
    const scoring::ScoredRide& ride = scored.Rides[k];
    std::string stations;
    // The dash goes before every station but the first, and the joined text is escaped once, when
    // the row is written.
    for (const std::uint16_t station : ride.Stations) {
      if (!stations.empty()) stations += " – ";
      stations += (*index).DisplayName(station);
    }
    html += "<tr><td>" + std::to_string(k + 1) + "</td><td>" + ClassWord(ride.Train) + "</td><td>" +
            Html(stations) + "</td><td>" + std::to_string(ride.Km) + "</td><td>" +
            std::to_string(ride.CountedKm) + "</td><td>" + std::to_string(ride.Points) +
            "</td></tr>\n";
  }
  // The totals are the scoring's own, not sums of the rows. The heading spans the first three
  // columns, so they stand under km, counted km and points.
  html += "</tbody>\n<tfoot><tr><th scope=\"row\" colspan=\"3\">Celkem</th><td>" +
          std::to_string(scored.Km) + "</td><td>" + std::to_string(scored.CountedKm) +
          "</td><td id=\"celkem-bodu\">" + std::to_string(scored.Points) +
          "</td></tr></tfoot>\n</table>\n";
  return html;
}

std::string RideReportHtml(const RouteCheck& check) {
  std::string lines;
  std::string_view rest = check.Scored.RideReport;
  // For "A\r\nB" the first line ends at 2 and loses its '\r'; "B" finds no line end and is the
  // last. The break must come before remove_prefix, since npos + 1 wraps to 0 and the loop would
  // not end.
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Converted before escaping, because Html takes UTF-8 and would replace the report's accented
    // bytes with U+FFFD.
    lines += Html(KamenickyToUtf8(line)) + "\n";
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return "<pre class=\"zapis\" aria-label=\"Zápis jízd\">" + lines + "</pre>\n";
}

}  // namespace rally::web
