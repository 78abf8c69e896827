// Who may reach the office: a request with a live session, and for a change
// the session's CSRF token in the posted form too.
#pragma once

#include <optional>
#include <string>

#include "programs/rallyweb/http/form_data.h"
#include "programs/rallyweb/http/response.h"
#include "programs/rallyweb/office/office.h"

namespace rally::web {

inline constexpr const char* kLoginPath = "/kancelar/prihlaseni";

struct OfficeAccess {
  std::optional<OfficeSession> Session;
  Response Refusal;  // when there is no session, or the form is not the session's
};

// A page: without a session, a redirect to the login.
OfficeAccess PageAccess(Office& office, const Request& request);
// The API: without a session, 401.
OfficeAccess ApiAccess(Office& office, const Request& request);
// A posted form: without a session, a redirect to the login; without the
// session's CSRF token, 403 and nothing changed.
OfficeAccess FormAccess(Office& office, const Request& request, const FormFields& fields);
// An upload's headers, before its body is read: nothing with a session (it
// may send the larger body), else the login.
std::optional<Response> UploadAccess(Office& office, const Request& headers);

}  // namespace rally::web
