/*
 * Builds the office's HTML pages as strings from data the handlers have already loaded; nothing
 * here reads or changes the records. The helpers at the top make fragments, and each page function
 * joins them into a body. Pages for a logged-in office go through Frame, which adds the navigation
 * and the logout form and calls PageShell. The login page and the page for unpublished results
 * call PageShell directly, as they have no session. Plain text must pass through Html before it
 * joins a body, because Frame inserts the body as it stands.
 */
#include "programs/rallyweb/office/office_pages.h"

#include "programs/rallyweb/app/deadline.h"
#include "programs/rallyweb/office/office_session.h"
#include "programs/rallyweb/pages/html_text.h"
#include "programs/rallyweb/pages/page_shell.h"
#include "programs/rallyweb/pages/participant_page.h"
#include "programs/rallyweb/pages/score_summary.h"
#include "programs/rallyweb/scoring/route_picture.h"
#include "rally/standings/standings_columns.h"

namespace rally::web {

namespace {

// Name and value are both escaped, so callers pass plain text; a value escaped beforehand would be
// escaped twice.
std::string Hidden(const std::string& name, const std::string& value) {
  return "<input type=\"hidden\" name=\"" + Html(name) + "\" value=\"" + Html(value) + "\">\n";
}

// The datetime attribute holds the form for machines, the element's content the form for readers.
std::string Time(std::int64_t at) {
  return "<time datetime=\"" + IsoTime(at) + "\">" + Html(DeadlineText(at)) + "</time>";
}

// An empty notice gives no paragraph, so callers can add the result without a test. The role
// decides how a screen reader announces it: "alert" interrupts, "status" waits.
std::string Notice(const std::string& notice, bool alert) {
  if (notice.empty()) return "";
  return std::string("<p class=\"oznameni\" role=\"") + (alert ? "alert" : "status") + "\">" +
         Html(notice) + "</p>\n";
}

// Every office page: the rally, the office's places, "Odhlásit".
std::string Frame(const std::string& title, const std::string& csrf, const std::string& heading,
                  const std::string& body) {
  // Title and heading are escaped here, but the body is inserted as markup. Logging out is a POST
  // form with the CSRF field and not a link, so following a link cannot end the session.
  const std::string page =
      "<header>\n<p class=\"rallye\">" + Html(title) +
      " – kancelář</p>\n<nav aria-label=\"Kancelář\"><a href=\"/kancelar\">Přihlášky</a> · "
      "<a href=\"/kancelar/vysledky\">Výsledky</a> · <a href=\"/kancelar/soubory\">Soubory</a> · "
      "<a href=\"/kancelar/mapa\">Mapa</a></nav>\n"
      "<form method=\"post\" action=\"/kancelar/odhlaseni\" class=\"odhlasit\">\n" +
      Hidden(kCsrfField, csrf) +
      "<button type=\"submit\">Odhlásit</button>\n</form>\n</header>\n<main>\n<h1>" +
      Html(heading) + "</h1>\n" + body + "</main>\n";
  return PageShell(heading + " – kancelář – " + title, page);
}

std::string RowHtml(const SubmissionRow& row) {
  // Withdrawal wins over errors: a withdrawn row with 2 errors reads "vyřazen z výsledků", not "s
  // chybami (2)". The cell still gets the error class and the first error as its title, since
  // those depend on Errors alone.
  std::string state = row.Withdrawn    ? "vyřazen z výsledků"
                      : row.Errors > 0 ? "s chybami (" + std::to_string(row.Errors) + ")"
                                       : "hodnoceno";
  return "<tr><td><a href=\"/kancelar/ucastnik/" + std::to_string(row.Id) + "\">" +
         Html(row.Name.empty() ? "(bez jména)" : row.Name) + "</a></td><td>" + Html(row.Email) +
         "</td><td>" + Time(row.SentAt) + "</td><td" +
         (row.Errors > 0 ? " class=\"chybna\" title=\"" + Html(row.FirstError) + "\"" : "") + ">" +
         Html(state) + "</td><td class=\"cislo\">" + std::to_string(row.Total) + "</td></tr>\n";
}

// The label goes in unescaped, so it must be ready markup; the callers pass literals. The query is
// escaped because an "&" between its parameters has to be written as an entity inside the
// attribute.
std::string SortHeader(const TableView& view, SubmissionOrder order, const std::string& label) {
  std::string sorted;
  // Only the column the table is sorted by carries aria-sort; the others leave it out.
  if (view.Order == order)
    sorted = std::string(" aria-sort=\"") + (view.Descending ? "descending" : "ascending") + "\"";
  return "<th scope=\"col\"" + sorted + "><a href=\"/kancelar" + Html(view.QueryFor(order)) +
         "\">" + label + "</a></th>";
}

std::string HistoryHtml(const RecordPage& page) {
  std::string html =
      "<section aria-labelledby=\"historie\">\n<h2 id=\"historie\">Historie</h2>\n"
      "<table class=\"jizdy\" id=\"verze\">\n<caption>Verze trasy</caption>\n<thead><tr>"
      "<th scope=\"col\">Verze</th><th scope=\"col\">Odesláno</th><th scope=\"col\">Odkud</th>"
      "<th scope=\"col\">Trasa</th></tr></thead>\n<tbody>\n";
  // Walked backwards, so the last element comes first: versions held as 1, 2, 3 are listed as 3,
  // 2, 1. The route text is escaped inside the pre element, which keeps its line breaks.
  for (auto version = page.Versions.rbegin(); version != page.Versions.rend(); ++version)
    html += "<tr><td>" + std::to_string(version->Number) + "</td><td>" + Time(version->At) +
            "</td><td>" + Html(version->From) + "</td><td><details><summary>Text</summary><pre>" +
            Html(version->Text) + "</pre></details></td></tr>\n";
  html +=
      "</tbody>\n</table>\n<table class=\"jizdy\" id=\"zmeny\">\n<caption>Změny kanceláře"
      "</caption>\n<thead><tr><th scope=\"col\">Kdy</th><th scope=\"col\">Relace</th>"
      "<th scope=\"col\">Změna</th></tr></thead>\n<tbody>\n";
  // Backwards as well, so both tables of the history read in the same direction.
  for (auto change = page.Changes.rbegin(); change != page.Changes.rend(); ++change)
    html += "<tr><td>" + Time(change->At) + "</td><td>č. " + std::to_string(change->Session) +
            "</td><td>" + Html(change->What) + "</td></tr>\n";
  return html + "</tbody>\n</table>\n</section>\n";
}

// A sound route gives an empty string, so the record page adds the result unconditionally and
// shows no empty section.
std::string ErrorsHtml(const RouteCheck& check) {
  if (check.Sound()) return "";
  std::string html =
      "<section aria-labelledby=\"chyby-trasy\">\n<h2 id=\"chyby-trasy\">Chyby trasy</h2>\n"
      "<ul class=\"chyby\">\n";
  for (const routes::RouteError& error : check.Errors)
    html += "<li>Řádek " + std::to_string(error.Line) + ", sloupec " +
            std::to_string(error.Column) + ": " + Html(error.Message) + "</li>\n";
  return html + "</ul>\n</section>\n";
}

}  // namespace

// Shown before any session exists, so the form carries the given form token in a field of its own
// instead of the session's CSRF value. The notice is always an alert here.
std::string LoginPageHtml(const std::string& title, const std::string& formToken,
                          const std::string& notice) {
  const std::string body =
      "<header>\n<p class=\"rallye\">" + Html(title) +
      "</p>\n</header>\n<main>\n<h1>Kancelář rallye</h1>\n" + Notice(notice, true) +
      "<form method=\"post\" action=\"/kancelar/prihlaseni\">\n" +
      Hidden("token_formulare", formToken) +
      "<div class=\"pole\">\n<label for=\"heslo\">Heslo</label>\n<input id=\"heslo\" "
      "name=\"heslo\" type=\"password\" required autocomplete=\"current-password\" "
      "maxlength=\"1024\">\n</div>\n<p><button type=\"submit\">Přihlásit</button></p>\n"
      "</form>\n</main>\n";
  return PageShell("Kancelář – " + title, body);
}

std::string SubmissionsPageHtml(const std::string& title, const std::string& csrf,
                                const std::vector<SubmissionRow>& rows, const TableView& view) {
  // A GET form replaces the query of its action with its own fields, so the current order and
  // direction travel as hidden inputs; without them, filtering would reset the sorting. An
  // ascending order sends no "smer", and an unticked checkbox sends nothing, which turns the
  // filter off.
  std::string body =
      "<form method=\"get\" action=\"/kancelar\" class=\"filtr\">\n" +
      Hidden("razeni", OrderWord(view.Order)) +
      (view.Descending ? Hidden("smer", "sestupne") : "") +
      "<label class=\"zaskrtnuti\"><input type=\"checkbox\" name=\"chyby\" value=\"1\"" +
      (view.OnlyErrors ? " checked" : "") +
      "> Jen s chybami</label>\n<button type=\"submit\">Filtrovat</button>\n</form>\n"
      "<table class=\"jizdy\" id=\"prihlasky\">\n<caption>Účastníci (" +
      std::to_string(rows.size()) + ")</caption>\n<thead><tr>" +
      SortHeader(view, SubmissionOrder::Name, "Jméno") +
      SortHeader(view, SubmissionOrder::Email, "E-mail") +
      SortHeader(view, SubmissionOrder::Sent, "Odesláno") +
      SortHeader(view, SubmissionOrder::State, "Stav") +
      SortHeader(view, SubmissionOrder::Total, "Celkem") + "</tr></thead>\n<tbody>\n";
  // Rows appear in the order given; filtering and sorting must be done before the call, and the
  // caption counts just these rows.
  for (const SubmissionRow& row : rows) body += RowHtml(row);
  body += "</tbody>\n</table>\n";
  if (rows.empty()) body += "<p>Žádný účastník.</p>\n";
  return Frame(title, csrf, "Přihlášky", body);
}

// Shows one participant's record: state, errors, scoring, the office's forms, the route form, the
// map and the history. The scoring parts come from page.Check, the stored values from page.Record,
// and what the forms show from the page's own fields.
std::string RecordPageHtml(const std::string& title, const std::string& csrf,
                           const RecordPage& page, const RallyMap& map) {
  const ParticipantRecord& record = page.Record;
  const std::string id = std::to_string(record.Id);
  const std::string base = "/kancelar/ucastnik/" + id;
  // The three forms below that change the record send this back as "zaklad", naming the revision
  // the page was made from.
  const std::string revision = std::to_string(record.Revision);
  const scoring::ScoredParticipant& scored = page.Check.Scored;
  std::string body = Notice(page.Notice, page.NoticeIsAlert);
  // Withdrawal is tested first, so a withdrawn participant reads as withdrawn whether or not the
  // route has errors.
  body +=
      "<p id=\"stav\">" +
      std::string(record.Withdrawn     ? "Vyřazen z výsledků."
                  : page.Check.Sound() ? "Hodnoceno."
                                       : "Trasa má chyby; ve výsledcích je mezi nehodnocenými.") +
      " E-mail: " + Html(record.Email.empty() ? "neuveden" : record.Email) + ". Verze trasy " +
      std::to_string(record.Version) + ", odeslána " + Time(record.SentAt) + ".</p>\n";
  // Shown opened, apart from the route form, so that text which was not saved can still be copied.
  if (!page.UnsavedText.empty())
    body += "<details open><summary>Vaše neuložená trasa</summary><pre id=\"neulozena\">" +
            Html(page.UnsavedText) + "</pre></details>\n";
  body += ErrorsHtml(page.Check);
  // The total is added up here from the points of the check and the stored bonus: 120 points and a
  // bonus of 15 give "celkem 135". The link to the ride report appears only for a sound route.
  body +=
      "<section id=\"bodovani\" aria-live=\"polite\">\n" + RidesTableHtml(page.Check, map) +
      "<p id=\"souhrn\">Body za jízdy " + std::to_string(scored.Points) + ", bonifikace " +
      std::to_string(record.Bonus) + ", celkem " + std::to_string(scored.Points + record.Bonus) +
      ".</p>\n" + RideReportHtml(page.Check) +
      (page.Check.Sound() ? "<p><a href=\"/kancelar/soubory/jizdy/" + std::to_string(record.Id) +
                                "\" download>Stáhnout zápis jízd"
                                "</a></p>\n"
                          : std::string()) +
      "</section>\n";

  // The bonus input shows page.Bonus, which is text, and not the stored number, so an entry that
  // was refused can be shown again beside its error. The second form offers the opposite of the
  // present state: "vratit" for a withdrawn participant, "vyradit" otherwise.
  body +=
      "<section aria-labelledby=\"kancelar-pole\">\n<h2 id=\"kancelar-pole\">Kancelář</h2>\n"
      "<form method=\"post\" action=\"" +
      base + "/bonifikace\">\n" + Hidden(kCsrfField, csrf) + Hidden("zaklad", revision) +
      "<div class=\"pole\">\n<label for=\"bonifikace\">Bonifikace</label>\n<input "
      "id=\"bonifikace\" name=\"bonifikace\" inputmode=\"numeric\" value=\"" +
      Html(page.Bonus) + "\" aria-describedby=\"bonifikace-chyby\"" +
      (page.BonusError.empty() ? "" : " aria-invalid=\"true\"") +
      ">\n<ul class=\"chyby\" id=\"bonifikace-chyby\">" +
      (page.BonusError.empty() ? "" : "<li>" + Html(page.BonusError) + "</li>") +
      "</ul>\n</div>\n<p><button type=\"submit\">Uložit bonifikaci</button></p>\n</form>\n"
      "<form method=\"post\" action=\"" +
      base + "/vyrazeni\">\n" + Hidden(kCsrfField, csrf) + Hidden("zaklad", revision) +
      (record.Withdrawn ? Hidden("akce", "vratit") +
                              "<p><button type=\"submit\">Vrátit do výsledků</button></p>\n"
                        : Hidden("akce", "vyradit") +
                              "<p><button type=\"submit\">Vyřadit z výsledků</button></p>\n") +
      "</form>\n</section>\n";

  // Reuses the participants' route form, pointed at the office's address for this record. CSRF
  // value and revision go in as hidden fields, as in the two forms above.
  ParticipantPage form;
  form.Action = base + "/trasa";
  form.Form = page.Form;
  form.Errors = page.Errors;
  form.HiddenFields = {{kCsrfField, csrf}, {"zaklad", revision}};
  body += "<section aria-labelledby=\"zmena-trasy\">\n<h2 id=\"zmena-trasy\">Změna trasy</h2>\n" +
          RouteFormHtml(form) + "</section>\n";
  body += "<section id=\"mapa-trasy\" aria-label=\"Trasa na mapě\">" +
          RoutePicture(page.Check, map) + "</section>\n";
  body += HistoryHtml(page);
  // A route without a name still needs a heading, so record 7 becomes "Účastník č. 7".
  return Frame(title, csrf, scored.Name.empty() ? "Účastník č. " + id : scored.Name, body);
}

// Shows the standings as they are now, which may differ from the published ones that the link
// leads to. The time of the last publishing is optional; without it the page says that nothing has
// been published.
std::string OfficeStandingsHtml(const std::string& title, const std::string& csrf,
                                const RallyStandings& standings,
                                const std::optional<std::int64_t>& publishedAt,
                                const std::string& notice) {
  std::string body = Notice(notice, false);
  body += publishedAt ? "<p>Naposledy zveřejněno " + Time(*publishedAt) +
                            "; <a href=\"/vysledky\">zveřejněné výsledky</a>.</p>\n"
                      : std::string("<p>Výsledky zatím nebyly zveřejněny.</p>\n");
  // Publishing changes what others see, so it is a POST with the CSRF field.
  body += "<form method=\"post\" action=\"/kancelar/vysledky\">\n" + Hidden(kCsrfField, csrf) +
          "<p><button type=\"submit\">Zveřejnit výsledky</button></p>\n</form>\n";
  body += "<table class=\"jizdy\" id=\"poradi\">\n<caption>Pořadí nyní</caption>\n<thead><tr>";
  // The header cells must line up with the row cells below: rank, name, then the figures in the
  // order StandingsFigures gives them. A change to one list needs the same change to the other.
  for (const std::string_view header : standings::kStandingsHeaders)
    body += "<th scope=\"col\">" + std::string(header) + "</th>";
  body += "</tr></thead>\n<tbody>\n";
  for (const standings::StandingsPlace& place : standings.Places()) {
    body += "<tr><td>" + std::to_string(place.Rank) + ".</td><td>" + Html(place.Participant->Name) +
            "</td>";
    for (const std::int64_t figure : standings::StandingsFigures(*place.Participant))
      body += "<td class=\"cislo\">" + std::to_string(figure) + "</td>";
    body += "</tr>\n";
  }
  body += "</tbody>\n</table>\n";
  // Participants without a score get a table of their own with the error as the reason; it is left
  // out when there are none.
  if (!standings.Unscored().empty()) {
    body +=
        "<table class=\"jizdy\" id=\"nehodnoceni\">\n<caption>Nehodnoceno</caption>\n<thead><tr>"
        "<th scope=\"col\">Jméno</th><th scope=\"col\">Chyba</th></tr></thead>\n<tbody>\n";
    for (const standings::UnscoredParticipant& p : standings.Unscored())
      body += "<tr><td>" + Html(p.Name) + "</td><td>" + Html(p.Error) + "</td></tr>\n";
    body += "</tbody>\n</table>\n";
  }
  return Frame(title, csrf, "Výsledky", body);
}

// Opens Frame to handlers whose body is built elsewhere. The body must be finished markup with its
// texts already escaped.
std::string OfficePageHtml(const std::string& title, const std::string& csrf,
                           const std::string& heading, const std::string& body) {
  return Frame(title, csrf, heading, body);
}

// Here the notice is plain text: Notice escapes it and marks it as an alert. An empty one leaves
// only the heading.
std::string OfficeNoticeHtml(const std::string& title, const std::string& csrf,
                             const std::string& heading, const std::string& notice) {
  return Frame(title, csrf, heading, Notice(notice, true));
}

// Takes no CSRF value and skips Frame, so a visitor sees neither the office's navigation nor its
// logout form, only a link to the entry form.
std::string NotPublishedHtml(const std::string& title) {
  return PageShell("Výsledky – " + title,
                   "<header>\n<p class=\"rallye\">" + Html(title) +
                       "</p>\n</header>\n<main>\n<h1>Výsledky</h1>\n"
                       "<p>Výsledky zatím nebyly zveřejněny.</p>\n<p><a href=\"/\">Přihláška "
                       "trasy</a></p>\n</main>\n");
}

}  // namespace rally::web
