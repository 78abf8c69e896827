/*
 * Serves the participant's pages: the empty entry form, a route's own page, and the posts from
 * both. The two posts share PostForm, which differs only by whether a token is given. Every
 * response but the redirect after storing goes through Page, which adds the form token and falls
 * back to the empty map. A stored route leads to its own page, where ShowOwnRoute reads it back
 * from the database.
 */
#include "programs/rallyweb/app/submission.h"
#include "programs/rallyweb/handlers/page_handlers.h"
#include "programs/rallyweb/pages/participant_page.h"
#include "programs/rallyweb/scoring/route_picture.h"
#include "programs/rallyweb/security/field_checks.h"
#include "programs/rallyweb/security/form_token.h"
#include "programs/rallyweb/security/secrets.h"

namespace rally::web {

namespace {

Response Page(RallyService& service, const Request& request, int status, ParticipantPage page) {
  // The same value goes into the page and into the cookie set below; a later post is accepted only
  // if FormTokenAgrees finds that they match.
  page.FormToken = FormToken(request);
  if (page.Picture.empty()) {
    page.Picture = service.EmptyMapPicture();
    // The key is cleared along with it, so it does not name a picture that the page does not show.
    page.PictureKey.clear();
  }
  Response response =
      Response::Html(status, ParticipantPageHtml(page, service.Settings(), service.Map()));
  SetFormTokenCookie(response, page.FormToken, service.Options().BehindProxy);
  return response;
}

Response Refusal(RallyService& service, const Request& request, int status, std::string heading,
                 std::string notice) {
  ParticipantPage page;
  page.Heading = std::move(heading);
  page.Notice = std::move(notice);
  // A refusal has only a heading and a notice, so the page is marked closed.
  page.Closed = true;
  return Page(service, request, status, std::move(page));
}

// The route's own page, where it is seen and changed.
std::string OwnPath(const std::string& token) {
  return "/trasa/" + token;
}

// A post of the form, new (no token) or a change of the token's route.
Response PostForm(RallyService& service, const Request& request,
                  const std::optional<std::string>& token, const std::string& heading) {
  const FormFields fields = ParseFormBody(request.Body);
  // Comes before anything else is done with the post, so a form from another page neither stores
  // nor checks a route.
  if (!FormTokenAgrees(request, FieldValue(fields, kFormTokenField)))
    return Refusal(service, request, 403, heading,
                   "Formulář vypršel nebo přišel z jiné stránky; načtěte stránku znovu a "
                   "odešlete ho ještě jednou.");
  ParticipantPage page;
  page.Heading = heading;
  // The form posts back to where it belongs: "/" for a new route, the route's own path for a
  // change.
  page.Action = token ? OwnPath(*token) : "/";
  page.Form = RouteForm::FromFields(fields);
  if (token) page.PrivateLink = service.PrivateLink(request, *token);
  if (service.PastDeadline())
    return Refusal(service, request, 403, heading, service.DeadlineRefusal());
  // The button for another ride: the form comes back with an empty ride added, its train copied
  // from the last one. The route is checked for the picture, but nothing is stored and no errors
  // are shown.
  if (FieldValue(fields, "akce") == "pridat") {
    page.Form.Rides.push_back({page.Form.Rides.back().Train, ""});
    page.Check = CheckRoute(page.Form.RouteText(), service.Map());
    page.Picture = RoutePicture(*page.Check, service.Map());
    page.PictureKey = RoutePictureKey(*page.Check);
    return Page(service, request, 200, std::move(page));
  }

  const std::string text = page.Form.RouteText();
  SubmitResult result;
  // With a bad e-mail address the route is only checked and not submitted, so the errors of both
  // the address and the route can be shown together.
  if (EmailFault(page.Form.Email)) {
    result.Check = CheckSubmission(text, service.Map());
  } else {
    result = SubmitRoute(service, request, text, page.Form.Email, token);
    // A redirect, so that reloading the page does not post the route again. A new route goes to
    // the token just given, a change stays with its own; "prijata" makes ShowOwnRoute say that the
    // route was accepted.
    if (result.Status == SubmitStatus::Stored)
      return Response::SeeOther(OwnPath(token ? *token : result.Token) + "?prijata=1");
    if (result.Status == SubmitStatus::UnknownToken)
      return Refusal(service, request, 404, "Neznámý odkaz", "Tento odkaz na trasu neznáme.");
    // The deadline may pass between the test above and the submission, so it is handled here too.
    if (result.Status == SubmitStatus::Late)
      return Refusal(service, request, 403, heading, service.DeadlineRefusal());
    if (result.Status == SubmitStatus::TooMany)
      page.Notice = "Z této adresy přišlo za poslední hodinu příliš mnoho tras; zkuste to později.";
  }
  // Must come before the check is moved into the page below.
  page.Errors = ErrorsOfForm(page.Form, result.Check);
  // A route that was not stored must not come back without a reason; this general error covers the
  // case where no field has one.
  if (page.Notice.empty() && page.Errors.Empty())
    page.Errors.General.push_back("Trasu nelze přijmout.");
  page.Check = std::move(result.Check);
  page.Picture = RoutePicture(*page.Check, service.Map());
  page.PictureKey = RoutePictureKey(*page.Check);
  // 429 when the hourly limit stopped it, 422 when the form's content did. Either way the page
  // keeps what was typed.
  return Page(service, request, result.Status == SubmitStatus::TooMany ? 429 : 422,
              std::move(page));
}

}  // namespace

Response ShowEntryForm(RallyService& service, const Request& request) {
  ParticipantPage page;
  page.Heading = "Přihláška trasy";
  // One empty ride, so that the form opens with a row to fill in.
  page.Form.Rides.emplace_back();
  // After the deadline the page is still served with 200, but closed and with the reason as its
  // notice.
  if (service.PastDeadline()) {
    page.Closed = true;
    page.Notice = service.DeadlineRefusal();
  }
  return Page(service, request, 200, std::move(page));
}

Response PostEntryForm(RallyService& service, const Request& request) {
  return PostForm(service, request, std::nullopt, "Přihláška trasy");
}

Response ShowOwnRoute(RallyService& service, const Request& request) {
  // Routes are looked up by the hash of the token, not by the token itself; an empty hash counts
  // as an unknown link.
  const std::string hash = TokenHash(request.PathRest);
  const std::optional<StoredRoute> route =
      hash.empty() ? std::nullopt : service.Store().FindRoute(hash);
  if (!route)
    return Refusal(service, request, 404, "Neznámý odkaz", "Tento odkaz na trasu neznáme.");
  ParticipantPage page;
  page.Heading = request.QueryValue("prijata") ? "Trasa přijata" : "Vaše trasa";
  page.Action = OwnPath(request.PathRest);
  page.PrivateLink = service.PrivateLink(request, request.PathRest);
  // The form is filled from the stored text, so the participant edits what was really accepted.
  page.Form = RouteForm::FromRouteText(route->Text, route->Email);
  // Scored anew at each visit rather than read from a stored result.
  page.Check = CheckRoute(route->Text, service.Map());
  page.Picture = RoutePicture(*page.Check, service.Map());
  page.PictureKey = RoutePictureKey(*page.Check);
  if (service.PastDeadline()) {
    page.Closed = true;
    page.Notice = service.DeadlineRefusal();
  }
  return Page(service, request, 200, std::move(page));
}

Response PostOwnRoute(RallyService& service, const Request& request) {
  // The token comes from the path; SubmitRoute finds out whether it is known, and PostForm answers
  // an unknown one with 404.
  return PostForm(service, request, request.PathRest, "Vaše trasa");
}

}  // namespace rally::web
