// What every office handler shares: the rally's service, the office's
// records, the login's limits, and the sessions. Made once when the server
// starts; safe to use from every server thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <semaphore>
#include <string>

#include "programs/rallyweb/app/rally_service.h"
#include "programs/rallyweb/office/login_guard.h"
#include "programs/rallyweb/office/office_store.h"

namespace rally::web {

struct OfficeSession {
  std::int64_t Id = 0;
  std::string Csrf;  // what its forms carry
};

enum class LoginOutcome { LoggedIn, WrongPassword, Locked, Busy };

struct LoginResult {
  LoginOutcome Outcome = LoginOutcome::WrongPassword;
  std::string Token;  // of the new session
};

class Office {
 public:
  // Waits after a wrong password, so that guessing is slow; a test waits not.
  using Pause = std::function<void()>;
  static void PauseASecond();

  Office(RallyService& service, OfficeStore& store, Pause afterFailure = PauseASecond);

  RallyService& Service() { return service_; }
  OfficeStore& Store() { return store_; }
  // Cookies only over TLS, when the server sits behind a TLS proxy.
  bool SecureCookies() const { return service_.Options().BehindProxy; }

  LoginResult LogIn(const Request& request, const std::string& password);
  // The live session of the request's cookie.
  std::optional<OfficeSession> SessionOf(const Request& request);
  // Whether a form's posted CSRF field belongs to the session.
  static bool CsrfAgrees(const OfficeSession& session, const std::string& posted);

 private:
  RallyService& service_;
  OfficeStore& store_;
  Pause afterFailure_;
  LoginGuard guard_;
  // Each Argon2id check takes tens of MiB: a few at once, never one per thread.
  std::counting_semaphore<2> checking_{2};
};

}  // namespace rally::web
