/*
 * Builds the participant's page as one string from the ParticipantPage it is given. RouteFormHtml
 * puts the form together from the field helpers; ParticipantPageHtml sets the header, notices,
 * scoring and picture around it and hands the body to PageShell. Typed values and messages pass
 * through Html where they are set in, while ids, labels, extra attributes and the picture go in as
 * markup. PrivateLink and Closed decide whether the form appears and on which side of the scoring.
 */
#include "programs/rallyweb/pages/participant_page.h"

#include "programs/rallyweb/app/deadline.h"
#include "programs/rallyweb/pages/html_text.h"
#include "programs/rallyweb/pages/page_shell.h"
#include "programs/rallyweb/pages/score_summary.h"
#include "programs/rallyweb/security/field_checks.h"
#include "programs/rallyweb/security/form_token.h"

namespace rally::web {

namespace {

// The messages beside a field, tied to it for screen readers.
std::string ErrorList(const std::string& id, const std::vector<std::string>& messages) {
  // The list is written even with no messages: the field's aria-describedby points at its id, and
  // a live region has to be on the page before its content changes to be announced.
  std::string html = "<ul class=\"chyby\" id=\"" + id + "\" aria-live=\"polite\">";
  for (const std::string& message : messages) html += "<li>" + Html(message) + "</li>";
  return html + "</ul>\n";
}

// Begins with a space because it is appended straight after another attribute.
std::string Invalid(const std::vector<std::string>& messages) {
  return messages.empty() ? "" : " aria-invalid=\"true\"";
}

// `id` serves as id and field name, and its error list adds "-chyby": "start" has "start-chyby".
// `extra` is raw markup and must begin with a space.
std::string TextField(const std::string& id, const std::string& label, const std::string& value,
                      const std::vector<std::string>& errors, const std::string& extra) {
  return "<div class=\"pole\">\n<label for=\"" + id + "\">" + label + "</label>\n<input id=\"" +
         id + "\" name=\"" + id + "\" value=\"" + Html(value) + "\" aria-describedby=\"" + id +
         "-chyby\"" + Invalid(errors) + extra + ">\n" + ErrorList(id + "-chyby", errors) +
         "</div>\n";
}

// Ids count from 1, so k = 0 gives "vlak-1" and "stanice-1". The field names are the same in every
// ride: a form sends both fields even when the stations are empty, so the n-th "vlak" in the post
// belongs to the n-th "stanice".
std::string RideFields(std::size_t k, const FormRide& ride,
                       const std::vector<std::string>& errors) {
  const std::string n = std::to_string(k + 1);
  std::string options;
  // A train that matches none of the three selects nothing, and the browser then shows the first,
  // "Os".
  for (const char* train : {"Os", "Sp", "R"})
    options += std::string("<option") + (ride.Train == train ? " selected" : "") + ">" + train +
               "</option>";
  // The points paragraph and the list of steps are written empty, with ids numbered like the
  // ride's fields.
  return "<fieldset class=\"jizda\">\n<legend>Jízda " + n +
         "</legend>\n<div class=\"pole vlak\">\n<label for=\"vlak-" + n +
         "\">Vlak</label>\n<select id=\"vlak-" + n + "\" name=\"vlak\">" + options +
         "</select>\n</div>\n<div class=\"pole stanice\">\n<label for=\"stanice-" + n +
         "\">Stanice</label>\n<input id=\"stanice-" + n + "\" name=\"stanice\" value=\"" +
         Html(ride.Stations) +
         "\" class=\"stanicni\" autocomplete=\"off\" aria-describedby=\"stanice-" + n +
         "-chyby stanice-" + n + "-body\"" + Invalid(errors) +
         ">\n<p class=\"napoveda\">Stanice, do kterých jízda dojede, oddělené čárkou.</p>\n" +
         ErrorList("stanice-" + n + "-chyby", errors) + "<p class=\"body-jizdy\" id=\"stanice-" +
         n + "-body\" aria-live=\"polite\"></p>\n<ol class=\"kroky\" id=\"stanice-" + n +
         "-kroky\" aria-label=\"Úseky jízdy " + n + "\"></ol>\n</div>\n</fieldset>\n";
}

}  // namespace

std::string RouteFormHtml(const ParticipantPage& page) {
  const RouteForm& form = page.Form;
  const FormErrors& errors = page.Errors;
  // With novalidate the browser does not hold back a post for its own checks, such as `required`
  // or the e-mail type; the messages shown come from page.Errors.
  std::string html =
      "<form method=\"post\" action=\"" + Html(page.Action) + "\" id=\"formular\" novalidate>\n";
  // A page without a token gets no token field at all, rather than an empty one.
  if (!page.FormToken.empty())
    html += "<input type=\"hidden\" name=\"" + std::string(kFormTokenField) + "\" value=\"" +
            Html(page.FormToken) + "\">\n";
  for (const auto& [name, value] : page.HiddenFields)
    html += "<input type=\"hidden\" name=\"" + Html(name) + "\" value=\"" + Html(value) + "\">\n";
  html += ErrorList("formular-chyby", errors.General);
  html += TextField(
      "jmeno", "Jméno", form.Name, errors.Name,
      " required autocomplete=\"name\" maxlength=\"" + std::to_string(kMaxNameCharacters) + "\"");
  html += TextField("email", "E-mail", form.Email, errors.Email,
                    " type=\"email\" autocomplete=\"email\" maxlength=\"" +
                        std::to_string(kMaxEmailBytes) + "\"");
  html += "<p class=\"napoveda\">E-mail je nepovinný; uvidí ho jen kancelář rallye.</p>\n";
  html += TextField("start", "Start", form.Start, errors.Start,
                    " class=\"stanicni\" autocomplete=\"off\"");
  html += "<div id=\"jizdy\">\n";
  // errors.Rides may be shorter than the rides: with three rides and one list of errors, the
  // second and third get an empty list instead of a read past the end.
  for (std::size_t k = 0; k < form.Rides.size(); ++k)
    html += RideFields(k, form.Rides[k],
                       k < errors.Rides.size() ? errors.Rides[k] : std::vector<std::string>());
  // Both buttons post the same form to the same address; the value of "akce" tells which one was
  // pressed.
  html +=
      "</div>\n<p><button type=\"submit\" name=\"akce\" value=\"pridat\" id=\"pridat\">"
      "Přidat jízdu</button></p>\n";
  // The typed text is element content here, not an attribute. Escaping turns a "</textarea>" in it
  // into plain text, which would otherwise end the field early.
  html +=
      "<div class=\"pole text\">\n<label for=\"text\">Trasa jako text</label>\n"
      "<p class=\"napoveda\" id=\"text-napoveda\">Celá trasa ve tvaru souboru trasy (např. "
      "vložená z e-mailu). Je-li vyplněná, odešle se ona i s řádkem Jméno: a pole jízd se "
      "nepoužijí.</p>\n<textarea id=\"text\" name=\"text\" rows=\"8\" "
      "aria-describedby=\"text-napoveda "
      "text-chyby\"" +
      Invalid(errors.Text) + ">" + Html(form.Text) + "</textarea>\n" +
      ErrorList("text-chyby", errors.Text) + "</div>\n";
  html +=
      "<p><button type=\"submit\" name=\"akce\" value=\"odeslat\" id=\"odeslat\">"
      "Odeslat trasu</button></p>\n</form>\n";
  return html;
}

std::string ParticipantPageHtml(const ParticipantPage& page, const RallySettings& settings,
                                const RallyMap& map) {
  std::string body = "<header>\n<p class=\"rallye\">" + Html(settings.Title) + "</p>\n";
  if (settings.Deadline)
    body += "<p>Uzávěrka: <time>" + Html(DeadlineText(*settings.Deadline)) + "</time></p>\n";
  body += "<p><a href=\"/vysledky\">Výsledky rallye</a></p>\n</header>\n<main>\n<h1>" +
          Html(page.Heading) + "</h1>\n";
  if (!page.Notice.empty())
    body += "<p class=\"oznameni\" role=\"alert\">" + Html(page.Notice) + "</p>\n";
  if (!page.PrivateLink.empty())
    body += "<p>Váš soukromý odkaz: <a href=\"" + Html(page.PrivateLink) + "\" id=\"odkaz\">" +
            Html(page.PrivateLink) +
            "</a></p>\n<p class=\"upozorneni\">Tento odkaz je jediná cesta zpět k vaší trase: "
            "uložte si ho a nikomu ho nedávejte. Do uzávěrky na něm trasu uvidíte a změníte.</p>\n";
  // The receipt shows the scoring first; while a route is typed it stays
  // below the form, so that the fields do not move as it changes.
  const std::string scoring =
      "<section id=\"bodovani\" aria-live=\"polite\">\n" +
      (page.Check ? RidesTableHtml(*page.Check, map) + RideReportHtml(*page.Check) : "") +
      "</section>\n";
  // A private link marks the receipt. The scoring section goes out once in either order, and is
  // left empty when there is no Check, so its id is there in both cases.
  const bool receipt = !page.PrivateLink.empty();
  if (receipt) body += scoring;
  // Closing takes away the form alone; the scoring and the picture stay.
  if (!page.Closed) body += RouteFormHtml(page);
  if (!receipt) body += scoring;
  // The picture is SVG markup and goes in unescaped, so it must not carry raw participant text;
  // its key is an attribute value and is escaped.
  body += "<section id=\"mapa-trasy\" aria-label=\"Trasa na mapě\" data-klic=\"" +
          Html(page.PictureKey) + "\">" + page.Picture + "</section>\n";
  body += "</main>\n";
  // Heading and title go in plain here, unlike in the body above, because PageShell escapes them.
  return PageShell(page.Heading + " – " + settings.Title, body);
}

}  // namespace rally::web
