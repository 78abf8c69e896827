// The rally's service with the office's routes beside the participant's:
// the office password set, logins that wait for nothing, and the requests
// a browser of the office sends.
#pragma once

#include <memory>
#include <string>

#include "programs/rallyweb/handlers/office_handlers.h"
#include "programs/rallyweb/office/office_session.h"
#include "service_fixture.h"

namespace rally::web::testing {

class OfficeTest : public ServiceTest {
 protected:
  static constexpr const char* kPassword = "heslo-kancelare";

  OfficeTest() { OpenOffice({}); }

  void OpenOffice(const ServiceOptions& options) {
    office_.reset();
    officeStore_.reset();
    Open(options);
    officeStore_ = std::make_unique<OfficeStore>(path_);
    if (officeStore_->PasswordHash() != PasswordHashOnce())
      officeStore_->ChangePassword(PasswordHashOnce(), now_);
    office_ = std::make_unique<Office>(*service_, *officeStore_, [] {});
    AddOfficeRoutes(*router_, *office_);
  }

  // Argon2id takes its time: one hash for every test.
  static const std::string& PasswordHashOnce() {
    static const std::string hash = HashPassword(kPassword);
    return hash;
  }

  // The login form posted with its own form token, as a browser does.
  Response PostLogin(const std::string& password) {
    const std::string formToken = NewToken();
    return Call("POST", "/kancelar/prihlaseni",
                FormBody({{"token_formulare", formToken}, {"heslo", password}}),
                {{"cookie", "formular=" + formToken},
                 {"content-type", "application/x-www-form-urlencoded"}});
  }

  // A new session's token.
  std::string LogIn() {
    const Response answer = PostLogin(kPassword);
    EXPECT_EQ(answer.Status, 303);
    const std::string cookie = HeaderOf(answer, "Set-Cookie");
    const std::string prefix = std::string(kSessionCookie) + "=";
    EXPECT_TRUE(cookie.starts_with(prefix)) << cookie;
    return cookie.substr(prefix.size(), cookie.find(';') - prefix.size());
  }

  Response Get(const std::string& session, const std::string& path) {
    return Call("GET", path, "", {{"cookie", std::string(kSessionCookie) + "=" + session}});
  }

  // A form of the session posted, its CSRF token added unless told not to.
  Response Post(const std::string& session, const std::string& path,
                std::vector<std::pair<std::string, std::string>> fields, bool withCsrf = true) {
    if (withCsrf) fields.emplace_back(kCsrfField, CsrfToken(session));
    return Call("POST", path, FormBody(fields),
                {{"cookie", std::string(kSessionCookie) + "=" + session},
                 {"content-type", "application/x-www-form-urlencoded"}});
  }

  // A participant's route sent through the API; gives its private token.
  std::string Submit(const std::string& route) {
    const Response answer = Call("POST", "/api/routes", route);
    EXPECT_EQ(answer.Status, 201) << answer.Body;
    return Json(answer)["token"];
  }

  std::unique_ptr<OfficeStore> officeStore_;
  std::unique_ptr<Office> office_;
};

}  // namespace rally::web::testing
