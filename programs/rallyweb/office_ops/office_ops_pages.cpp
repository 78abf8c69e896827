/*
 * Builds the HTML of the office's file and map pages as strings and wraps each in OfficePageHtml.
 * The functions only format what they are given: they store nothing, score nothing and check no
 * token. Replacing a map goes through three of them: MapPageHtml uploads the file, MapPreviewHtml
 * shows the check and asks for confirmation, and MapReplacedHtml reports the outcome. The last two
 * share RescoringHtml, so the expected and the actual changes read alike. The form actions and
 * field names are a contract with the handlers that receive the posts, so both sides must change
 * together.
 */
#include "programs/rallyweb/office_ops/office_ops_pages.h"

#include "programs/rallyweb/office/office_pages.h"
#include "programs/rallyweb/office/office_session.h"
#include "programs/rallyweb/pages/html_text.h"

namespace rally::web {

namespace {

// Both name and value are escaped, so a quotation mark in a value cannot end the attribute early.
std::string Hidden(const std::string& name, const std::string& value) {
  return "<input type=\"hidden\" name=\"" + Html(name) + "\" value=\"" + Html(value) + "\">\n";
}

// An empty text gives no element at all, so callers can pass their alert on without testing it.
std::string Alert(const std::string& text) {
  if (text.empty()) return "";
  return "<p class=\"oznameni\" role=\"alert\">" + Html(text) + "</p>\n";
}

// A route with errors may have no name; the placeholder keeps the link visible and clickable.
std::string ParticipantLink(std::int64_t id, const std::string& name) {
  return "<a href=\"/kancelar/ucastnik/" + std::to_string(id) + "\">" +
         Html(name.empty() ? "(bez jména)" : name) + "</a>";
}

// Ends each entry with a line feed, which shows as a line break because the callers put the text
// in a pre element.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Nothing for an empty list, so no bare heading row appears. The id goes in unescaped and must be
// a fixed word, as both callers pass; the caption and the names are escaped.
std::string ChangesTable(const std::string& id, const std::string& caption,
                         const std::vector<TotalChange>& changes) {
  if (changes.empty()) return "";
  std::string html = "<table class=\"jizdy\" id=\"" + id + "\">\n<caption>" + Html(caption) +
                     "</caption>\n<thead><tr><th scope=\"col\">Účastník</th><th scope=\"col\" "
                     "class=\"cislo\">Dosud</th><th scope=\"col\" class=\"cislo\">Nově</th>"
                     "</tr></thead>\n<tbody>\n";
  for (const TotalChange& change : changes)
    html += "<tr><td>" + ParticipantLink(change.Participant, change.Name) +
            "</td><td class=\"cislo\">" + std::to_string(change.Before) +
            "</td><td class=\"cislo\">" + std::to_string(change.After) + "</td></tr>\n";
  return html + "</tbody>\n</table>\n";
}

// The summary line gives all four counts even when they are zero, while the tables appear only
// when they have rows. The counts need not add up: with 40 routes, 3 changed, 2 broken and 1
// mended, the other 34 keep their total or have errors on both maps.
std::string RescoringHtml(const Rescoring& rescoring) {
  std::string html = "<p>Tras celkem: " + std::to_string(rescoring.Routes) +
                     "; jiný součet bodů: " + std::to_string(rescoring.Changed.size()) +
                     "; na mapu už nesedí: " + std::to_string(rescoring.Broken.size()) +
                     "; nově sedí: " + std::to_string(rescoring.Mended.size()) + ".</p>\n";
  html += ChangesTable("zmenene", "Jiný součet bodů", rescoring.Changed);
  if (!rescoring.Broken.empty()) {
    html +=
        "<table class=\"jizdy\" id=\"nesedi\">\n<caption>Trasy, které na mapu už nesedí"
        "</caption>\n<thead><tr><th scope=\"col\">Účastník</th><th scope=\"col\">Důvod"
        "</th></tr></thead>\n<tbody>\n";
    for (const BrokenRoute& broken : rescoring.Broken)
      html += "<tr><td>" + ParticipantLink(broken.Participant, broken.Name) + "</td><td>" +
              Html(broken.Reason) + "</td></tr>\n";
    html += "</tbody>\n</table>\n";
  }
  // Mended routes carry 0 as their former total, so the "Dosud" column shows 0 for them.
  return html + ChangesTable("nove", "Trasy, které na mapu nově sedí", rescoring.Mended);
}

}  // namespace

std::string FilesPageHtml(const std::string& title, const std::string& csrf,
                          const std::string& alert) {
  // The form must be multipart/form-data, as ParseMultipartForm turns down any other type. With
  // "multiple", each chosen file arrives as its own part under the one name "soubory". The accept
  // list only steers the browser's file dialog, so other files can still arrive. The 8 MiB is
  // wording here and sets no limit.
  const std::string body =
      Alert(alert) +
      "<section aria-labelledby=\"stahnout\">\n<h2 id=\"stahnout\">Stáhnout</h2>\n<ul>\n"
      "<li><a href=\"/kancelar/soubory/trasy.zip\" download>Všechny trasy (trasy.zip)</a>: "
      "soubory tras, jak je ohodnotí vysledky; vyřazení ve složce vyrazeni</li>\n"
      "<li><a href=\"/kancelar/soubory/vysledky.csv\" download>Pořadí pro tabulkový procesor "
      "(vysledky.csv)</a></li>\n</ul>\n<p>Zápis jízd každého účastníka je na jeho stránce.</p>\n"
      "</section>\n<section aria-labelledby=\"import\">\n<h2 id=\"import\">Nahrát trasy</h2>\n"
      "<p>Trasy, které přišly poštou nebo e-mailem: soubory tras (*.trasa) v UTF-8, jeden nebo "
      "více, nebo archiv zip; dohromady nejvýš 8 MiB. Každá trasa se uloží jako nová "
      "přihláška, i s chybami, které pak lze opravit; řádek Bonifikace: se stane bonifikací "
      "kanceláře.</p>\n"
      "<form method=\"post\" action=\"/kancelar/soubory/import\" enctype=\"multipart/form-data\">"
      "\n" +
      Hidden(kCsrfField, csrf) +
      "<p><label for=\"soubory\">Soubory tras</label>\n"
      "<input type=\"file\" id=\"soubory\" name=\"soubory\" multiple required "
      "accept=\".trasa,.txt,.zip,text/plain,application/zip\"></p>\n"
      "<p><button type=\"submit\">Nahrát trasy</button></p>\n</form>\n</section>\n";
  return OfficePageHtml(title, csrf, "Soubory", body);
}

std::string ImportResultHtml(const std::string& title, const std::string& csrf,
                             const std::vector<ImportedParticipant>& imported,
                             const std::vector<std::string>& refused) {
  // Counts accepted and refused files separately, since one upload can hold both.
  std::string body = "<p role=\"status\">Nahráno tras: " + std::to_string(imported.size()) +
                     "; nepřijatých souborů: " + std::to_string(refused.size()) + ".</p>\n";
  if (!imported.empty()) {
    body +=
        "<table class=\"jizdy\" id=\"nahrane\">\n<caption>Nahrané trasy</caption>\n<thead><tr>"
        "<th scope=\"col\">Soubor</th><th scope=\"col\">Účastník</th><th scope=\"col\">Chyby"
        "</th></tr></thead>\n<tbody>\n";
    // Routes with errors are listed here too, as they were imported all the same; the link leads
    // to the participant, and the errors stand beside it line by line.
    for (const ImportedParticipant& entry : imported) {
      const ImportedRoute& route = entry.Route;
      body +=
          "<tr><td>" + Html(route.FileName) + "</td><td>" +
          ParticipantLink(entry.Participant, route.Name) + "</td><td>" +
          (route.Errors.empty() ? std::string("žádné")
                                : "<pre class=\"chyby\">" + Html(Lines(route.Errors)) + "</pre>") +
          "</td></tr>\n";
    }
    body += "</tbody>\n</table>\n";
  }
  if (!refused.empty())
    body += "<h2>Nepřijaté soubory</h2>\n<pre class=\"chyby\" id=\"neprijate\">" +
            Html(Lines(refused)) + "</pre>\n";
  body +=
      "<p><a href=\"/kancelar/soubory\">Nahrát další</a> · <a href=\"/kancelar\">Přihlášky"
      "</a></p>\n";
  return OfficePageHtml(title, csrf, "Trasy nahrány", body);
}

std::string MapPageHtml(const std::string& title, const std::string& csrf,
                        const std::string& mapName, const std::string& alert) {
  // The first step of the replacement: the form only sends the file to be checked. The token
  // travels as an ordinary part of the multipart body, so it comes out among the form's Fields,
  // not its Files.
  const std::string body =
      Alert(alert) + "<p>Mapa rally: <strong>" + Html(mapName) +
      "</strong>.</p>\n<h2>Vyměnit mapu</h2>\n<p>Opravená mapa (datový soubor mapy) se nejdřív "
      "zkontroluje a ukáže se, čí trasy by se změnily; vymění se teprve po potvrzení, a pak se "
      "všechny trasy ohodnotí znovu. Dosavadní mapa zůstane v databázi. Soubor smí mít nejvýš "
      "8 MiB, dost i pro mapu o 65 535 stanicích.</p>\n"
      "<form method=\"post\" action=\"/kancelar/mapa\" enctype=\"multipart/form-data\">\n" +
      Hidden(kCsrfField, csrf) +
      "<p><label for=\"mapa\">Soubor mapy</label>\n"
      "<input type=\"file\" id=\"mapa\" name=\"mapa\" required></p>\n"
      "<p><button type=\"submit\">Zkontrolovat mapu</button></p>\n</form>\n";
  return OfficePageHtml(title, csrf, "Mapa", body);
}

std::string MapPreviewHtml(const std::string& title, const std::string& csrf,
                           const MapPreview& preview) {
  const MapCandidate& candidate = preview.Candidate;
  std::string body = "<p>Nová mapa: <strong>" + Html(preview.Name) + "</strong>, stanic " +
                     std::to_string(candidate.Table.StationCount) + ".</p>\n";
  // Faults are shown but do not hide the confirming button below; the office decides whether to go
  // on.
  body += candidate.Faults.empty()
              ? "<p role=\"status\">Kontrola nenašla na mapě žádnou chybu.</p>\n"
              : "<h2>Chyby mapy</h2>\n<pre class=\"chyby\" id=\"chyby-mapy\">" +
                    Html(candidate.Faults) + "</pre>\n";
  body += "<h2>Co by výměna změnila</h2>\n" + RescoringHtml(preview.Expected);
  // Sends back the pending map's key and BasedOn instead of the file, so the bytes are not
  // uploaded twice. With no file to carry, the form keeps the browser's default encoding, which
  // ParseMultipartForm would not accept.
  body += "<form method=\"post\" action=\"/kancelar/mapa/potvrdit\">\n" + Hidden(kCsrfField, csrf) +
          Hidden("kandidat", preview.Key) + Hidden("zaklad", preview.BasedOn) +
          "<p><button type=\"submit\">Vyměnit mapu</button> <a href=\"/kancelar/mapa\">Zpět"
          "</a></p>\n</form>\n";
  // The picture is SVG markup and goes in as it is; passed through Html, it would show as source
  // text.
  body += "<figure class=\"mapa\">\n" + candidate.Picture +
          "<figcaption>Nová mapa s vyznačenými chybami</figcaption>\n</figure>\n";
  return OfficePageHtml(title, csrf, "Kontrola nové mapy", body);
}

// Takes the rescoring already worked out by the caller, and must be called only after the map was
// replaced, because the text states it as done.
std::string MapReplacedHtml(const std::string& title, const std::string& csrf,
                            const std::string& mapName, const Rescoring& rescoring) {
  const std::string body = "<p role=\"status\">Mapa vyměněna za " + Html(mapName) +
                           "; všechny trasy jsou ohodnoceny znovu.</p>\n" +
                           RescoringHtml(rescoring);
  return OfficePageHtml(title, csrf, "Mapa vyměněna", body);
}

}  // namespace rally::web
