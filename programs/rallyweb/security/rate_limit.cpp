#include "programs/rallyweb/security/rate_limit.h"

namespace rally::web {

namespace {
constexpr auto kWindow = std::chrono::hours(1);
}

bool HourlyLimit::Allow(const std::string& address, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  // Addresses that went quiet are dropped now and then, so that a stream of
  // new addresses cannot grow the table without end.
  if (now - lastSweep_ > std::chrono::minutes(1)) Forget(now);
  std::deque<Clock::time_point>& times = recent_[address];
  while (!times.empty() && now - times.front() >= kWindow) times.pop_front();
  if (times.size() >= perHour_) return false;
  times.push_back(now);
  return true;
}

void HourlyLimit::Forget(Clock::time_point now) {
  lastSweep_ = now;
  for (auto it = recent_.begin(); it != recent_.end();) {
    if (it->second.empty() || now - it->second.back() >= kWindow)
      it = recent_.erase(it);
    else
      ++it;
  }
}

}  // namespace rally::web
