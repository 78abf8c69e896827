/*
 * Limits password attempts per client address with one table under a mutex. Begin claims the
 * address by setting Trying and Finish releases it; without Finish the address would stay Busy.
 * The mutex is not held between the two, so other addresses go on meanwhile.
 */
#include "programs/rallyweb/office/login_guard.h"

namespace rally::web {

LoginGuard::Verdict LoginGuard::Begin(const std::string& address, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  // Addresses that went quiet are dropped now and then, so that a stream of
  // new addresses cannot grow the table without end.
  if (now - lastSweep_ > std::chrono::minutes(1)) Forget(now);
  Attempts& attempts = byAddress_[address];
  if (attempts.Trying) return Verdict::Busy;
  if (now < attempts.LockedUntil) return Verdict::Locked;
  attempts.Trying = true;
  return Verdict::Try;
}

void LoginGuard::Finish(const std::string& address, Clock::time_point now, bool succeeded) {
  const std::lock_guard lock(mutex_);
  Attempts& attempts = byAddress_[address];
  attempts.Trying = false;
  if (succeeded) {
    attempts.Failures.clear();
    return;
  }
  // Added before the trimming, so the loop stops at this entry at the latest and never empties the
  // deque.
  attempts.Failures.push_back(now);
  while (now - attempts.Failures.front() >= kFailureWindow) attempts.Failures.pop_front();
  // A lockout does not clear the failures: while four earlier ones are still within the window,
  // one more locks the address again.
  if (attempts.Failures.size() >= kFailuresAllowed) attempts.LockedUntil = now + kLockout;
}

void LoginGuard::Forget(Clock::time_point now) {
  lastSweep_ = now;
  for (auto it = byAddress_.begin(); it != byAddress_.end();) {
    const Attempts& attempts = it->second;
    if (!attempts.Trying && now >= attempts.LockedUntil &&
        (attempts.Failures.empty() || now - attempts.Failures.back() >= kFailureWindow))
      it = byAddress_.erase(it);
    else
      ++it;
  }
}

}  // namespace rally::web
