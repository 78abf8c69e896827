/*
 * Decides whether a request may enter the office, and prepares the answer to send when it may not.
 * The checks for pages, forms and uploads all start from the same session lookup and login
 * redirect, while the API check refuses with JSON. Callers test Session and return Refusal when it
 * is empty.
 */
#include "programs/rallyweb/handlers/office_access.h"

#include "programs/rallyweb/office/office_pages.h"
#include "programs/rallyweb/office/office_session.h"

namespace rally::web {

OfficeAccess PageAccess(Office& office, const Request& request) {
  OfficeAccess access{office.SessionOf(request), Response::SeeOther(kLoginPath)};
  return access;
}

OfficeAccess ApiAccess(Office& office, const Request& request) {
  return {office.SessionOf(request),
          Response::JsonError(401, "Přihlaste se do kanceláře (" + std::string(kLoginPath) + ").")};
}

std::optional<Response> UploadAccess(Office& office, const Request& headers) {
  OfficeAccess access = PageAccess(office, headers);
  // The headers carry no form fields, so the CSRF token is left for FormAccess once the body is
  // read.
  if (access.Session) return std::nullopt;
  return std::move(access.Refusal);
}

OfficeAccess FormAccess(Office& office, const Request& request, const FormFields& fields) {
  OfficeAccess access = PageAccess(office, request);
  if (access.Session && !Office::CsrfAgrees(*access.Session, FieldValue(fields, kCsrfField))) {
    access.Refusal = Response::Html(
        403,
        OfficeNoticeHtml(office.Service().Settings().Title, access.Session->Csrf, "Změna odmítnuta",
                         "Formulář nepatří k této relaci (vypršel nebo přišel z jiné "
                         "stránky); nic se nezměnilo. Načtěte stránku znovu."));
    // With the session dropped, a caller's single test of Session also covers a wrong token. The
    // notice above reads its Csrf, so this comes last.
    access.Session.reset();
  }
  return access;
}

}  // namespace rally::web
