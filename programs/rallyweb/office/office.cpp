/*
 * Logs the office in by password and later recognises its session by cookie. LogIn asks the guard,
 * checks the password in one of two slots, tells the guard the result and starts a session. The
 * store is given the token's hash, the caller the token itself. SessionOf hashes the cookie the
 * same way to find the session, and derives the CSRF value from the token.
 */
#include "programs/rallyweb/office/office.h"

#include <thread>

#include "programs/rallyweb/office/office_session.h"
#include "programs/rallyweb/security/secrets.h"

namespace rally::web {

namespace {

// Releases the slot of a password check however the check ends.
class CheckSlot {
 public:
  explicit CheckSlot(std::counting_semaphore<2>& slots) : slots_(slots) { slots_.acquire(); }
  ~CheckSlot() { slots_.release(); }
  CheckSlot(const CheckSlot&) = delete;
  CheckSlot& operator=(const CheckSlot&) = delete;

 private:
  std::counting_semaphore<2>& slots_;
};

}  // namespace

void Office::PauseASecond() {
  std::this_thread::sleep_for(std::chrono::seconds(1));
}

Office::Office(RallyService& service, OfficeStore& store, Pause afterFailure)
    : service_(service), store_(store), afterFailure_(std::move(afterFailure)) {}

LoginResult Office::LogIn(const Request& request, const std::string& password) {
  const std::string& address = request.ClientAddress;
  switch (guard_.Begin(address, LoginGuard::Clock::now())) {
    case LoginGuard::Verdict::Locked:
      return {LoginOutcome::Locked, ""};
    case LoginGuard::Verdict::Busy:
      return {LoginOutcome::Busy, ""};
    case LoginGuard::Verdict::Try:
      break;
  }
  bool matches = false;
  try {
    // Held only within the try block, so the pause after a wrong password does not keep a slot
    // from others.
    const CheckSlot slot(checking_);
    matches = PasswordMatches(store_.PasswordHash(), password);
  } catch (...) {
    // Without Finish the address would stay Busy; a check that throws counts as a failure.
    guard_.Finish(address, LoginGuard::Clock::now(), false);
    throw;
  }
  if (!matches) {
    // Comes before Finish, so the address stays Busy during the wait and cannot try in parallel.
    afterFailure_();
    guard_.Finish(address, LoginGuard::Clock::now(), false);
    return {LoginOutcome::WrongPassword, ""};
  }
  guard_.Finish(address, LoginGuard::Clock::now(), true);
  LoginResult result{LoginOutcome::LoggedIn, NewToken()};
  store_.StartSession(TokenHash(result.Token), address, service_.Now());
  return result;
}

std::optional<OfficeSession> Office::SessionOf(const Request& request) {
  const std::optional<std::string> token = request.Cookie(kSessionCookie);
  if (!token) return std::nullopt;
  const std::string hash = TokenHash(*token);
  if (hash.empty()) return std::nullopt;
  const std::optional<std::int64_t> id =
      store_.LiveSession(hash, service_.Now(), kSessionIdleSeconds);
  if (!id) return std::nullopt;
  return OfficeSession{*id, CsrfToken(*token)};
}

bool Office::CsrfAgrees(const OfficeSession& session, const std::string& posted) {
  // An empty CSRF value agrees with nothing, not even an empty posted field.
  return !session.Csrf.empty() && SameSecret(session.Csrf, posted);
}

}  // namespace rally::web
