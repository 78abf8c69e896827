/*
 * Builds the results page as one string: the standings table, the map drawing if there is one,
 * then a section of rides for each place. StandingsHtml sets the order, and the helpers append to
 * the same string, so the order of the calls is the order on the page. A table row and its section
 * are tied by position in the list of places, as link "#u1" and id "u1". Participant and station
 * names are escaped on the way in, while the drawing, the style and the column headers go in as
 * they are.
 */
#include "vysledky/standings_html.h"

#include "mapdraw/xml_text.h"
#include "vysledky/standings_columns.h"

namespace rally::vysledky {

namespace {

// The class names here must match those written by the functions below. Only td.cislo forbids
// wrapping, so a long header over a number column may still break. The wide tables and the map sit
// in .posun, which scrolls sideways by itself.
constexpr std::string_view kStyle =
    "body{font-family:system-ui,-apple-system,\"Segoe UI\",sans-serif;line-height:1.4;"
    "max-width:64em;margin:0 auto;padding:0 .8em 2em;color:#111;background:#fff}"
    "h1{font-size:1.5em}h2{font-size:1.15em;margin:1.6em 0 .3em}"
    ".posun{overflow-x:auto;-webkit-overflow-scrolling:touch}"
    "table{border-collapse:collapse;margin:.4em 0}"
    "th,td{padding:.3em .6em;border-bottom:1px solid #ccc;text-align:left;vertical-align:top}"
    "th{background:#eee}"
    ".cislo{text-align:right;font-variant-numeric:tabular-nums}td.cislo{white-space:nowrap}"
    ".vlak{display:inline-block;min-width:1.6em;text-align:center;color:#fff;"
    "font-weight:bold;border-radius:.2em;padding:0 .25em}"
    ".os{background:#000}.sp{background:#00a}.r{background:#a00}"
    "figure{margin:1em 0}svg{max-width:100%;height:auto}"
    // On a phone the tables get smaller type and the map stays large
    // enough to read, panned sideways.
    "@media (max-width:36em){body{padding:0 .4em 1em}table{font-size:.9em}"
    "th,td{padding:.25em .3em}figure svg{width:48em;max-width:none !important}}";

// Every station's name as the page shows it, made once: a page of many
// long routes names the same stations again and again.
std::vector<std::string> StationNames(const StationTable& map) {
  // One entry for each record, record 0 included, so a station's number is its index here. The
  // names are already escaped and must not be escaped again.
  std::vector<std::string> names;
  names.reserve(map.Records.size());
  for (const StationRecord& record : map.Records)
    names.push_back(mapdraw::XmlFromKamenicky(record.Name()));
  return names;
}

// The class as karot shows it: white on the colour of its ride lines.
std::string TrainBadge(routes::TrainKind train) {
  switch (train) {
    case routes::TrainKind::Stopping:
      return "<span class=\"vlak os\">Os</span>";
    case routes::TrainKind::SemiFast:
      return "<span class=\"vlak sp\">Sp</span>";
    case routes::TrainKind::Express:
      return "<span class=\"vlak r\">R</span>";
  }
  // Reached only by a value outside the three kinds; the table cell then stays empty.
  return {};
}

std::string NumberCell(std::int64_t value) {
  return "<td class=\"cislo\">" + std::to_string(value) + "</td>";
}

void AppendStandingsTable(std::string& page, const std::vector<StandingsPlace>& places) {
  page += "<div class=\"posun\"><table id=\"poradi\">\n<thead><tr>";
  // Column 1 is the name and is aligned left; the others hold numbers and are aligned right.
  for (std::size_t k = 0; k < kStandingsHeaders.size(); ++k)
    page += std::string(k == 1 ? "<th>" : "<th class=\"cislo\">") +
            std::string(kStandingsHeaders[k]) + "</th>";
  page += "</tr></thead>\n<tbody>\n";
  for (std::size_t k = 0; k < places.size(); ++k) {
    const ScoredParticipant& p = *places[k].Participant;
    page += "<tr><td class=\"cislo\">" + std::to_string(places[k].Rank) + ".</td>";
    // The link uses the position rather than the rank, so two places sharing a rank would still
    // lead to different sections.
    page += "<td><a href=\"#u" + std::to_string(k + 1) + "\">" + mapdraw::XmlFromUtf8(p.Name) +
            "</a></td>";
    // These cells follow the rank and the name, so StandingsFigures must give its values in the
    // order of the headers from the third on.
    for (const std::int64_t figure : StandingsFigures(p)) page += NumberCell(figure);
    page += "</tr>\n";
  }
  page += "</tbody>\n</table></div>\n";
}

// The anchor must be the place's position counted from 1, as in the table's links, and names must
// be indexed by station number.
void AppendRides(std::string& page, const StandingsPlace& place, std::size_t anchor,
                 const std::vector<std::string>& names) {
  const ScoredParticipant& p = *place.Participant;
  page += "<section id=\"u" + std::to_string(anchor) + "\">\n<h2>" + std::to_string(place.Rank) +
          ". " + mapdraw::XmlFromUtf8(p.Name) + "</h2>\n";
  // The index isn't checked, here or for the rides: every station number must lie within the
  // records of the map the names came from.
  page += "<p>Start: " + names[p.StartStation] + "</p>\n";
  page +=
      "<div class=\"posun\"><table class=\"jizdy\">\n<thead><tr><th>Jízda</th><th>Vlak</th>"
      "<th class=\"cislo\">km</th><th class=\"cislo\">Započtené km</th>"
      "<th class=\"cislo\">Body</th></tr></thead>\n<tbody>\n";
  for (const ScoredRide& ride : p.Rides) {
    page += "<tr><td>";
    for (std::size_t k = 0; k < ride.Stations.size(); ++k) {
      if (k > 0) page += " – ";
      page += names[ride.Stations[k]];
    }
    page += "</td><td>" + TrainBadge(ride.Train) + "</td>";
    page += NumberCell(ride.Km) + NumberCell(ride.CountedKm) + NumberCell(ride.Points) + "</tr>\n";
  }
  // The totals are the participant's stored figures, not sums made here. The empty cell under Vlak
  // keeps them below their columns.
  page += "</tbody>\n<tfoot><tr><th>Celkem</th><th></th>";
  page += "<th class=\"cislo\">" + std::to_string(p.Km) + "</th><th class=\"cislo\">" +
          std::to_string(p.CountedKm) + "</th><th class=\"cislo\">" + std::to_string(p.Points) +
          "</th></tr></tfoot>\n</table></div>\n";
  page += "<p>Bonifikace: " + std::to_string(p.Bonus) +
          ", celkem bodů: " + std::to_string(p.Total) + "</p>\n</section>\n";
}

}  // namespace

std::string StandingsHtml(const std::vector<StandingsPlace>& places, const StationTable& map,
                          std::string_view mapSvg) {
  std::string page;
  // Rides take most of the page: about a station name and a half a leg.
  std::size_t legs = 0;
  // Counts the stations listed in all rides. Each place's participant pointer is followed without
  // a test, so it must not be null.
  for (const StandingsPlace& place : places)
    for (const ScoredRide& ride : place.Participant->Rides) legs += ride.Stations.size();
  // Only an estimate to save reallocations: 10 places with 200 stations take 4096 + 3000 + 8000 =
  // 15096 bytes. The drawing isn't counted, and the string still grows as needed.
  page.reserve(4096 + 300 * places.size() + 40 * legs);
  page +=
      "<!DOCTYPE html>\n<html lang=\"cs\">\n<head>\n<meta charset=\"utf-8\" />\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\" />\n"
      "<title>Výsledky – KORESPONDENČNÍ A ŽELEZNIČNÍ RALLYE</title>\n<style>";
  page += kStyle;
  page +=
      "</style>\n</head>\n<body>\n<h1>Výsledky</h1>\n<p>KORESPONDENČNÍ A ŽELEZNIČNÍ RALLYE</p>\n";
  AppendStandingsTable(page, places);
  if (places.empty()) page += "<p>Žádný účastník nebyl hodnocen.</p>\n";
  // Without a drawing the whole figure goes, the legend of train classes included. A drawing must
  // be markup ready for the page.
  if (!mapSvg.empty()) {
    page += "<figure class=\"mapa\">\n<div class=\"posun\">";
    page += mapSvg;
    page += "</div>\n<figcaption>Trasy účastníků, očíslované v pořadí tabulky";
    // With exactly kRoutesOnTheMap places the note is left out, since none is beyond the limit.
    if (places.size() > kRoutesOnTheMap)
      page += " (na mapě je prvních " + std::to_string(kRoutesOnTheMap) + ")";
    page +=
        ": <span class=\"vlak os\">Os</span> osobní, <span class=\"vlak sp\">Sp</span> spěšný, "
        "<span class=\"vlak r\">R</span> rychlík.</figcaption>\n</figure>\n";
  }
  const std::vector<std::string> names = StationNames(map);
  for (std::size_t k = 0; k < places.size(); ++k) AppendRides(page, places[k], k + 1, names);
  page += "</body>\n</html>\n";
  return page;
}

}  // namespace rally::vysledky
