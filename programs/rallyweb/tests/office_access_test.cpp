// Who reaches the office, request in and response out: the login and its
// limit, the session's cookie and expiry, the CSRF token of every change.
#include <gtest/gtest.h>

#include "office_fixture.h"
#include "programs/rallyweb/office/login_guard.h"

namespace rally::web {
namespace {

using nlohmann::json;

// The tests of refusal run over the two lists below, so an office address or change added to them
// is covered by those tests as well.
class OfficeAccessTest : public testing::OfficeTest {
 protected:
  // Every office address a browser may open.
  const std::vector<std::string> kPages = {"/kancelar", "/kancelar?razeni=celkem&chyby=1",
                                           "/kancelar/ucastnik/1", "/kancelar/ucastnik/999",
                                           "/kancelar/vysledky"};

  // Every change the office can make, with the fields it needs.
  struct Change {
    std::string Path;
    std::vector<std::pair<std::string, std::string>> Fields;
  };
  // Participant 1 must exist, as its record is read without a check. The revision is taken anew on
  // each call and is the current one, so a refused change can't be put down to a stale base.
  std::vector<Change> Changes() {
    const std::string revision = std::to_string(officeStore_->Participant(1)->Revision);
    return {{"/kancelar/ucastnik/1/trasa",
             {{"zaklad", revision}, {"text", "Jméno: Jana\nStart: 1\nOs: 2, 3\n"}}},
            {"/kancelar/ucastnik/1/bonifikace", {{"zaklad", revision}, {"bonifikace", "15"}}},
            {"/kancelar/ucastnik/1/vyrazeni", {{"zaklad", revision}, {"akce", "vyradit"}}},
            {"/kancelar/vysledky", {}},
            {"/kancelar/odhlaseni", {}}};
  }

  // What a change would alter: the record and the publications.
  std::string State() {
    // For example, revision 3 with a bonus of 15, not withdrawn and nothing published gives
    // "3/15/0/-".
    const ParticipantRecord record = *officeStore_->Participant(1);
    return std::to_string(record.Revision) + "/" + std::to_string(record.Bonus) + "/" +
           std::to_string(record.Withdrawn) + "/" + (officeStore_->LastPublication() ? "p" : "-");
  }

  // Expects a page to redirect to the login, the API to answer 401 with a JSON error, and a change
  // to redirect and alter nothing. The changes carry no CSRF token, yet get 303 and not 403: the
  // session is checked first.
  void ExpectNoOfficeFor(const std::string& cookie, const std::string& why) {
    const std::vector<std::pair<std::string, std::string>> headers = {{"cookie", cookie}};
    for (const std::string& page : kPages) {
      const Response answer = Call("GET", page, "", headers);
      EXPECT_EQ(answer.Status, 303) << why << " " << page;
      EXPECT_EQ(HeaderOf(answer, "Location"), "/kancelar/prihlaseni") << why << " " << page;
    }
    const Response api = Call("GET", "/api/office/submissions", "", headers);
    EXPECT_EQ(api.Status, 401) << why;
    EXPECT_TRUE(Json(api).contains("error"));
    const std::string before = State();
    for (const Change& change : Changes()) {
      const Response answer = Call("POST", change.Path, FormBody(change.Fields), headers);
      EXPECT_EQ(answer.Status, 303) << why << " " << change.Path;
      EXPECT_EQ(HeaderOf(answer, "Location"), "/kancelar/prihlaseni") << why;
    }
    EXPECT_EQ(State(), before) << why;
  }
};

TEST_F(OfficeAccessTest, TheLoginGivesASessionCookieWithItsFlags) {
  const Response form = Call("GET", "/kancelar/prihlaseni");
  EXPECT_EQ(form.Status, 200);
  EXPECT_TRUE(Has(form, "<label for=\"heslo\">Heslo</label>"));
  EXPECT_TRUE(Has(form, ">Přihlásit</button>"));

  const Response wrong = PostLogin("spatne-heslo");
  EXPECT_EQ(wrong.Status, 403);
  EXPECT_TRUE(Has(wrong, "Nesprávné heslo."));
  // Another cookie may be set along with the refusal; what must not appear is the session's.
  EXPECT_FALSE(HeaderOf(wrong, "Set-Cookie").starts_with("kancelar="));

  const Response right = PostLogin(kPassword);
  ASSERT_EQ(right.Status, 303);
  EXPECT_EQ(HeaderOf(right, "Location"), "/kancelar");
  const std::string cookie = HeaderOf(right, "Set-Cookie");
  // "kancelar=" is nine characters, so the token runs from index 9 up to the first semicolon.
  const std::string token = cookie.substr(9, cookie.find(';') - 9);
  EXPECT_EQ(cookie, "kancelar=" + token + "; Path=/; HttpOnly; SameSite=Strict");
  EXPECT_FALSE(TokenHash(token).empty()) << "128 random bits as 32 hex digits";
  EXPECT_EQ(Get(token, "/kancelar").Status, 200);
  EXPECT_EQ(Get(token, "/kancelar/prihlaseni").Status, 303) << "logged in already";

  // The database holds the token's hash, never the token.
  Database db(path_, Database::Mode::OpenExisting);
  // Read through a connection of its own, straight from the file the service writes.
  Statement sessions = db.Prepare("SELECT token_hash FROM sessions");
  ASSERT_TRUE(sessions.Step());
  EXPECT_EQ(sessions.Text(0), TokenHash(token));

  // A login form that did not come from this server's page changes nothing.
  const Response forged = Call("POST", "/kancelar/prihlaseni", FormBody({{"heslo", kPassword}}),
                               {{"content-type", "application/x-www-form-urlencoded"}});
  EXPECT_EQ(forged.Status, 403);
  EXPECT_FALSE(HeaderOf(forged, "Set-Cookie").starts_with("kancelar="));
}

TEST_F(OfficeAccessTest, BehindATlsProxyTheCookieIsSecure) {
  ServiceOptions options;
  // Secure is left out without a proxy, as in the test above, because a browser would not send
  // such a cookie back over plain HTTP.
  options.BehindProxy = true;
  OpenOffice(options);
  const Response right = PostLogin(kPassword);
  EXPECT_TRUE(HeaderOf(right, "Set-Cookie").ends_with("; HttpOnly; SameSite=Strict; Secure"));
}

TEST_F(OfficeAccessTest, NothingOfTheOfficeWithoutALiveSession) {
  // Submitted first because State() and Changes() need participant 1.
  const std::string participant = Submit("Jméno: Jana\nStart: 1\nOs: 2\n");
  ExpectNoOfficeFor("", "no cookie");
  ExpectNoOfficeFor("kancelar=" + NewToken(), "an unknown token");
  ExpectNoOfficeFor("kancelar=nonsense", "no token at all");
  ExpectNoOfficeFor("kancelar=" + participant, "the participant's private token");
  ExpectNoOfficeFor("formular=" + participant, "the participant's form cookie");

  const std::string ended = LogIn();
  EXPECT_EQ(Post(ended, "/kancelar/odhlaseni", {}).Status, 303);
  ExpectNoOfficeFor("kancelar=" + ended, "a session logged out");

  const std::string before = LogIn();
  // The stored hash is already the one set on the next line, so it is the act of changing the
  // password that ends the session, not a different hash.
  ASSERT_TRUE(officeStore_->PasswordHash() == PasswordHashOnce());
  officeStore_->ChangePassword(PasswordHashOnce(), now_);
  ExpectNoOfficeFor("kancelar=" + before, "a session from before the password changed");
}

TEST_F(OfficeAccessTest, EveryChangeWithoutTheSessionsCsrfTokenIsRefused) {
  Submit("Jméno: Jana\nStart: 1\nOs: 2\n");
  // The second session lends its CSRF token: a genuine one, but of the wrong session.
  const std::string session = LogIn(), other = LogIn();
  const std::string before = State();
  // The logout is the last of the changes. Were it let through, the session would be gone and the
  // check after the loop would see a redirect.
  for (const Change& change : Changes()) {
    EXPECT_EQ(Post(session, change.Path, change.Fields, false).Status, 403) << change.Path;
    auto forged = change.Fields;
    forged.emplace_back(kCsrfField, CsrfToken(other));
    EXPECT_EQ(Post(session, change.Path, forged, false).Status, 403) << change.Path;
    forged.back().second = "";
    EXPECT_EQ(Post(session, change.Path, forged, false).Status, 403) << change.Path;
  }
  EXPECT_EQ(State(), before);
  EXPECT_EQ(Get(session, "/kancelar").Status, 200) << "the logout was refused too";
  EXPECT_TRUE(Has(Get(session, "/kancelar"), "value=\"" + CsrfToken(session) + "\""));
}

TEST_F(OfficeAccessTest, ASessionEndsAfterTwoHoursWithoutARequest) {
  const std::string session = LogIn();
  now_ += kSessionIdleSeconds - 1;
  EXPECT_EQ(Get(session, "/kancelar").Status, 200) << "a request keeps it alive";
  // By now nearly two idle periods have passed since the login; the session lives because the
  // request before restarted the count.
  now_ += kSessionIdleSeconds - 1;
  EXPECT_EQ(Get(session, "/kancelar").Status, 200);
  // Exactly the idle time is already too long; one second less passed above.
  now_ += kSessionIdleSeconds;
  EXPECT_EQ(Get(session, "/kancelar").Status, 303);
  EXPECT_EQ(Get(session, "/api/office/submissions").Status, 401);
  // Back at the time of the last good request the session would count as live again if expiry were
  // merely compared with the clock.
  now_ -= kSessionIdleSeconds;
  EXPECT_EQ(Get(session, "/kancelar").Status, 303) << "expired for good";
}

TEST_F(OfficeAccessTest, FiveWrongPasswordsLockTheAddressOut) {
  for (int k = 0; k < 5; ++k) EXPECT_EQ(PostLogin("spatne-heslo").Status, 403) << k;
  // The right password is refused too: while the lock lasts, it makes no difference what is sent.
  const Response locked = PostLogin(kPassword);
  EXPECT_EQ(locked.Status, 429);
  EXPECT_EQ(HeaderOf(locked, "Retry-After"), "60");
  EXPECT_TRUE(Has(locked, "přihlášení je na minutu zablokováno"));
  // The lock belongs to the client's address, not to the login as a whole.
  address_ = "192.0.2.77";
  EXPECT_EQ(PostLogin(kPassword).Status, 303) << "another address is not locked";
}

TEST(LoginGuardTest, LocksForAMinuteAfterFiveFailuresInAQuarterOfAnHour) {
  LoginGuard guard;
  const auto start = LoginGuard::Clock::time_point{} + std::chrono::hours(10);
  // Begin asks whether an attempt may be made, and Finish reports how it went. Finish follows only
  // a Try, so a locked attempt adds no failure and can't prolong the lock.
  const auto attempt = [&](std::chrono::seconds at, bool succeeds) {
    const LoginGuard::Verdict verdict = guard.Begin("a", start + at);
    if (verdict == LoginGuard::Verdict::Try) guard.Finish("a", start + at, succeeds);
    return verdict;
  };
  using V = LoginGuard::Verdict;
  using std::chrono::seconds;
  // Failures at 0, 200, 400 and 600 s: four, so no lock yet.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(attempt(seconds(k * 200), false), V::Try);
  EXPECT_EQ(attempt(seconds(850), false), V::Try);  // the fifth within 15 minutes
  EXPECT_EQ(attempt(seconds(851), true), V::Locked);
  // The failure at 0 s is now older than 900 s, leaving four in the window, but the lock set at
  // 850 s runs to 910 s.
  EXPECT_EQ(attempt(seconds(909), true), V::Locked)
      << "the first failure left the window, the lock stays";
  EXPECT_EQ(attempt(seconds(910), false), V::Try) << "a minute after the last failure";
  // The failures at 200, 400, 600, 850 and 910 s all lie within 900 s, so the one at 910 s locks
  // again, until 970 s.
  EXPECT_EQ(attempt(seconds(911), true), V::Locked) << "five failures still within 15 minutes";
  EXPECT_EQ(attempt(seconds(970), true), V::Try);
  EXPECT_EQ(attempt(seconds(971), false), V::Try) << "success forgave the failures";

  // One attempt at a time from an address.
  EXPECT_EQ(guard.Begin("b", start), V::Try);
  EXPECT_EQ(guard.Begin("b", start), V::Busy);
  EXPECT_EQ(guard.Begin("c", start), V::Try);
  guard.Finish("b", start, false);
  EXPECT_EQ(guard.Begin("b", start), V::Try);
}

}  // namespace
}  // namespace rally::web
