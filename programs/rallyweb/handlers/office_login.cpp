/*
 * Logs the office in and out. The login form is guarded by a token sent both in the page and in a
 * cookie, because there is no session yet whose CSRF token could be used. A good login sets the
 * session cookie and redirects to the office; logout needs the session and its CSRF token, ends
 * the session in the store and replaces the cookie.
 */
#include "programs/rallyweb/handlers/office_access.h"
#include "programs/rallyweb/handlers/office_handlers.h"
#include "programs/rallyweb/office/office_pages.h"
#include "programs/rallyweb/office/office_session.h"
#include "programs/rallyweb/security/form_token.h"

namespace rally::web {

namespace {

Response LoginPage(Office& office, const Request& request, int status, const std::string& notice) {
  // The page and the cookie must carry the same token, since PostLogin compares the posted field
  // with the request.
  const std::string token = FormToken(request);
  Response response =
      Response::Html(status, LoginPageHtml(office.Service().Settings().Title, token, notice));
  SetFormTokenCookie(response, token, office.SecureCookies());
  return response;
}

}  // namespace

Response ShowLogin(Office& office, const Request& request) {
  if (office.SessionOf(request)) return Response::SeeOther("/kancelar");
  return LoginPage(office, request, 200, "");
}

Response PostLogin(Office& office, const Request& request) {
  const FormFields fields = ParseFormBody(request.Body);
  // Checked before LogIn, so a form that fails here never has its password tried.
  if (!FormTokenAgrees(request, FieldValue(fields, kFormTokenField)))
    return LoginPage(office, request, 403,
                     "Formulář vypršel nebo přišel z jiné stránky; přihlaste se znovu.");
  const LoginResult login = office.LogIn(request, FieldValue(fields, "heslo"));
  switch (login.Outcome) {
    case LoginOutcome::Locked: {
      Response refused =
          LoginPage(office, request, 429,
                    "Z této adresy přišlo příliš mnoho chybných hesel; přihlášení je na minutu "
                    "zablokováno.");
      // Sixty seconds, the same minute that the notice names.
      refused.Headers.emplace_back("Retry-After", "60");
      return refused;
    }
    case LoginOutcome::Busy:
      return LoginPage(office, request, 429,
                       "Z této adresy se už někdo přihlašuje; zkuste to za chvíli znovu.");
    case LoginOutcome::WrongPassword:
      return LoginPage(office, request, 403, "Nesprávné heslo.");
    // The only outcome that leaves the switch; the others have returned a login page with their
    // reason.
    case LoginOutcome::LoggedIn:
      break;
  }
  Response welcome = Response::SeeOther("/kancelar");
  welcome.Headers.emplace_back("Set-Cookie", SessionCookie(login.Token, office.SecureCookies()));
  return welcome;
}

Response PostLogout(Office& office, const Request& request) {
  const OfficeAccess access = FormAccess(office, request, ParseFormBody(request.Body));
  if (!access.Session) return access.Refusal;
  // The session is ended in the store as well, so logging out does not depend on the browser
  // dropping its cookie.
  office.Store().EndSession(access.Session->Id, office.Service().Now());
  Response bye = Response::SeeOther(kLoginPath);
  bye.Headers.emplace_back("Set-Cookie", EndedSessionCookie(office.SecureCookies()));
  return bye;
}

}  // namespace rally::web
