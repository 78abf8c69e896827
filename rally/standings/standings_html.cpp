/*
 * Builds the whole standings page as one string, reserved at its estimated size and then only
 * appended to. The order is the head, the standings table, the unscored participants, the map and
 * one section of rides per place. The table links to the sections by position, so both must number
 * the places alike. Names, titles and errors are converted for XML as they are added, station
 * names once beforehand, while the map and its legend go in as they are.
 */
#include "rally/standings/standings_html.h"

#include <algorithm>
#include <charconv>

#include "common/xml_text.h"
#include "rally/standings/standings_columns.h"

namespace rally::standings {

namespace {

constexpr std::string_view kStyle =
    "body{font-family:system-ui,-apple-system,\"Segoe UI\",sans-serif;line-height:1.4;"
    "margin:0;padding:0 .8em 2em;color:#111;background:#fff}"
    "body>*{max-width:64rem;margin-left:auto;margin-right:auto}"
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
    // The map at its own size, its names as large as the table's small
    // print, in the whole window's width.
    "figure.mapa{max-width:none}"
    ".plocha{display:flex;flex-wrap:wrap;align-items:flex-start;column-gap:1em}"
    ".plocha>.posun{flex:0 1 auto;min-width:0}.mapa svg{max-width:none !important}"
    // On a phone the tables get smaller type, and the standings keep the
    // rank, the name and the total.
    "@media (max-width:36em){body{padding:0 .4em 1em}table{font-size:.9em}"
    "th,td{padding:.25em .3em}.vedlejsi{display:none}}";

// Every station's name as the page shows it, made once: a page of many
// long routes names the same stations again and again.
std::vector<std::string> StationNames(const StationTable& map) {
  // One entry per record in the same order, so a station number is the index of its name.
  // AppendRides adds the entries as they are, so the conversion for XML must happen here.
  std::vector<std::string> names;
  names.reserve(map.Records.size());
  for (const StationRecord& record : map.Records) names.push_back(XmlFromKamenicky(record.Name()));
  return names;
}

// The class as karot shows it: white on the colour of its ride lines (the
// style sheet's class is the label in small letters).
void AppendTrainBadge(std::string& page, scoring::TrainKind train) {
  const std::string_view letters = scoring::ClassOf(train).Letters();
  page.append("<span class=\"vlak ");
  // Capital ASCII letters lie 32 below the small ones, so "Os" gives the class os and "R" gives r.
  // Letters has dropped the padding space of "R ".
  for (const char c : letters) page.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
  page.append("\">").append(letters).append("</span>");
}

// The page is tens of megabytes for thousands of participants: every piece
// is appended in place, with no text made on the side.
void AppendNumber(std::string& page, std::int64_t value) {
  // The longest 64-bit value, with its minus sign, takes 20 characters, so to_chars cannot run out
  // of room. It writes no closing zero, which is why the end pointer sets the length.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  page.append(digits, end);
}

// The defaults suit a ride's row; the foot of the table passes "th", and the standings pass their
// own classes.
void AppendNumberCell(std::string& page, std::int64_t value, std::string_view cell = "td",
                      std::string_view classes = "cislo") {
  page.append("<").append(cell).append(" class=\"").append(classes).append("\">");
  AppendNumber(page, value);
  page.append("</").append(cell).append(">");
}

// The classes of the standings' k-th column of figures: those between the
// name and the total are left out on a phone.
std::string_view FigureClasses(std::size_t k) {
  // True for k from 2 to 5, the kilometres, the points and the bonus. The rank (0) and the total
  // (6) stay visible.
  return k > 1 && k + 1 < kStandingsHeaders.size() ? "cislo vedlejsi" : "cislo";
}

void AppendStandingsTable(std::string& page, const std::vector<StandingsPlace>& places) {
  page += "<div class=\"posun\"><table id=\"poradi\">\n<thead><tr>";
  for (std::size_t k = 0; k < kStandingsHeaders.size(); ++k) {
    // The name is the one column set as text, so its header gets no class for figures.
    if (k == 1)
      page += "<th>";
    else
      page.append("<th class=\"").append(FigureClasses(k)).append("\">");
    page.append(kStandingsHeaders[k]).append("</th>");
  }
  page += "</tr></thead>\n<tbody>\n";
  for (std::size_t k = 0; k < places.size(); ++k) {
    const scoring::ScoredParticipant& p = *places[k].Participant;
    page += "<tr><td class=\"cislo\">";
    AppendNumber(page, static_cast<std::int64_t>(places[k].Rank));
    // The link uses the position, not the rank: two participants sharing rank 2 still need
    // different targets. AppendRides gets the same k + 1 for its section.
    page += ".</td><td><a href=\"#u";
    AppendNumber(page, static_cast<std::int64_t>(k + 1));
    page.append("\">").append(XmlFromUtf8(p.Name)).append("</a></td>");
    const auto figures = StandingsFigures(p);
    // The figures start at the third column, after the rank and the name, hence f + 2. Header and
    // cells then get the same classes and are hidden together on a phone.
    for (std::size_t f = 0; f < figures.size(); ++f)
      AppendNumberCell(page, figures[f], "td", FigureClasses(f + 2));
    page += "</tr>\n";
  }
  page += "</tbody>\n</table></div>\n";
}

void AppendUnscored(std::string& page, const std::vector<UnscoredParticipant>& unscored) {
  // With nobody unscored, not even the heading appears.
  if (unscored.empty()) return;
  page.append("<h2 id=\"nehodnoceno\">").append(kUnscoredHeading).append("</h2>\n");
  page +=
      "<div class=\"posun\"><table id=\"nehodnoceni\">\n<thead><tr><th>Jméno</th><th>Soubor</th>"
      "<th>Chyba</th></tr></thead>\n<tbody>\n";
  for (const UnscoredParticipant& p : unscored) {
    page.append("<tr><td>").append(XmlFromUtf8(p.Name)).append("</td><td>");
    page.append(XmlFromUtf8(p.File)).append("</td><td>").append(XmlFromUtf8(p.Error));
    page += "</td></tr>\n";
  }
  page += "</tbody>\n</table></div>\n";
}

// Writes one participant's section, the target of the link in the standings. The station numbers
// index `names` directly with no range check, so the names must come from the map the participant
// was scored on.
void AppendRides(std::string& page, const StandingsPlace& place, std::size_t anchor,
                 const std::vector<std::string>& names) {
  const scoring::ScoredParticipant& p = *place.Participant;
  page += "<section id=\"u";
  AppendNumber(page, static_cast<std::int64_t>(anchor));
  page += "\">\n<h2>";
  AppendNumber(page, static_cast<std::int64_t>(place.Rank));
  page.append(". ").append(XmlFromUtf8(p.Name)).append("</h2>\n");
  page.append("<p>Start: ").append(names[p.StartStation]).append("</p>\n");
  page +=
      "<div class=\"posun\"><table class=\"jizdy\">\n<thead><tr><th>Jízda</th><th>Vlak</th>"
      "<th class=\"cislo\">km</th><th class=\"cislo\">Započtené km</th>"
      "<th class=\"cislo\">Body</th></tr></thead>\n<tbody>\n";
  for (const scoring::ScoredRide& ride : p.Rides) {
    page += "<tr><td>";
    for (std::size_t k = 0; k < ride.Stations.size(); ++k) {
      // The dash goes before each station but the first, so a ride of two legs shows three names
      // and two dashes.
      if (k > 0) page += " – ";
      page += names[ride.Stations[k]];
    }
    page.append("</td><td>");
    AppendTrainBadge(page, ride.Train);
    page.append("</td>");
    AppendNumberCell(page, ride.Km);
    AppendNumberCell(page, ride.CountedKm);
    AppendNumberCell(page, ride.Points);
    page += "</tr>\n";
  }
  page += "</tbody>\n<tfoot><tr><th>Celkem</th><th></th>";
  // These are the participant's own totals, not sums made here. The points in the foot leave out
  // the bonus, which follows below with the total: 365 points and a bonus of -20 make 345.
  AppendNumberCell(page, p.Km, "th");
  AppendNumberCell(page, p.CountedKm, "th");
  AppendNumberCell(page, p.Points, "th");
  page += "</tr></tfoot>\n</table></div>\n<p>Bonifikace: ";
  AppendNumber(page, p.Bonus);
  page += ", celkem bodů: ";
  AppendNumber(page, p.Total);
  page += "</p>\n</section>\n";
}

void AppendHead(std::string& page, const PageHeading& heading) {
  page +=
      "<!DOCTYPE html>\n<html lang=\"cs\">\n<head>\n<meta charset=\"utf-8\" />\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\" />\n<title>";
  page += XmlFromUtf8(heading.Title);
  // Without a date both the comma here and the paragraph under the heading are left out.
  if (!heading.Date.empty()) page.append(", ").append(XmlFromUtf8(heading.Date));
  page += " – KORESPONDENČNÍ A ŽELEZNIČNÍ RALLYE</title>\n<style>";
  page += kStyle;
  page += "</style>\n</head>\n<body>\n<h1>";
  page += XmlFromUtf8(heading.Title);
  page += "</h1>\n<p>KORESPONDENČNÍ A ŽELEZNIČNÍ RALLYE</p>\n";
  if (!heading.Date.empty())
    page.append("<p class=\"datum\">").append(XmlFromUtf8(heading.Date)).append("</p>\n");
}

void AppendMap(std::string& page, const PageMap& pageMap, std::size_t participants) {
  page += "<figure class=\"mapa\">\n<div class=\"plocha\"><div class=\"posun\">";
  // The map and the legend are added without conversion, so they must already be markup.
  page += pageMap.Map;
  page += "</div>\n";
  page += pageMap.Legend;
  page += "</div>\n<figcaption>Trasy účastníků, očíslované v pořadí tabulky";
  // The note appears only when there are more places than routes drawn on the map.
  if (participants > kRoutesOnTheMap)
    page += " (na mapě je prvních " + std::to_string(kRoutesOnTheMap) + ")";
  page +=
      ": <span class=\"vlak os\">Os</span> osobní, <span class=\"vlak sp\">Sp</span> spěšný, "
      "<span class=\"vlak r\">R</span> rychlík.</figcaption>\n</figure>\n";
}

// Room for the whole page at once: a guess too low would move tens of
// megabytes, one too high costs only address space never touched.
std::size_t PageRoom(const std::vector<StandingsPlace>& places,
                     const std::vector<UnscoredParticipant>& unscored,
                     const std::vector<std::string>& names, const PageMap& pageMap) {
  // The longest station name stands in for every station, which saves looking up each one and can
  // only make the estimate larger.
  std::size_t longestName = 0;
  for (const std::string& name : names) longestName = std::max(longestName, name.size());
  std::size_t room = 8192 + pageMap.Map.size() + pageMap.Legend.size();
  // Six bytes for each byte of text leave room for an escape as long as &quot; in place of every
  // character.
  for (const UnscoredParticipant& p : unscored)
    room += 128 + 6 * (p.Name.size() + p.File.size() + p.Error.size());
  for (const StandingsPlace& place : places) {
    // The name is written twice, in the table and in the section's heading, so four bytes per byte
    // allow each copy to double.
    room += 2048 + 4 * place.Participant->Name.size();
    // The 8 covers the dash with its two spaces, 5 bytes in UTF-8. With a longest name of 20
    // bytes, a ride of 10 stations gets 512 + 28 * 10 = 792.
    for (const scoring::ScoredRide& ride : place.Participant->Rides)
      room += 512 + (longestName + 8) * ride.Stations.size();
  }
  return room;
}

}  // namespace

std::string StandingsHtml(const std::vector<StandingsPlace>& places, const StationTable& map,
                          const PageMap& pageMap, const std::vector<UnscoredParticipant>& unscored,
                          const PageHeading& heading) {
  const std::vector<std::string> names = StationNames(map);
  std::string page;
  // Only a matter of speed: if the estimate is too low, the string grows and the page comes out
  // the same.
  page.reserve(PageRoom(places, unscored, names, pageMap));
  AppendHead(page, heading);
  AppendStandingsTable(page, places);
  // The table above is still written, with its header row and an empty body, and this line
  // explains it.
  if (places.empty()) page += "<p>Žádný účastník nebyl hodnocen.</p>\n";
  AppendUnscored(page, unscored);
  // An empty map drops the whole figure, the legend and the caption included.
  if (!pageMap.Map.empty()) AppendMap(page, pageMap, places.size());
  // k + 1 must stay the number that AppendStandingsTable puts in its links.
  for (std::size_t k = 0; k < places.size(); ++k) AppendRides(page, places[k], k + 1, names);
  page += "</body>\n</html>\n";
  return page;
}

}  // namespace rally::standings
