// How often one client address may try the office password: after
// kFailuresAllowed failures within kFailureWindow, every attempt from it,
// the right password included, is refused for kLockout after the last
// failure. One attempt at a time per address, so that a burst cannot slip
// past the count. Kept in memory (a restart forgives).
#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace rally::web {

class LoginGuard {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr std::size_t kFailuresAllowed = 5;
  static constexpr auto kFailureWindow = std::chrono::minutes(15);
  static constexpr auto kLockout = std::chrono::minutes(1);

  enum class Verdict { Try, Locked, Busy };

  // Whether the address may try now; after Try, Finish must follow.
  Verdict Begin(const std::string& address, Clock::time_point now);
  void Finish(const std::string& address, Clock::time_point now, bool succeeded);

 private:
  struct Attempts {
    std::deque<Clock::time_point> Failures;  // within the window
    Clock::time_point LockedUntil{};
    bool Trying = false;
  };
  void Forget(Clock::time_point now);

  std::mutex mutex_;
  std::unordered_map<std::string, Attempts> byAddress_;
  Clock::time_point lastSweep_{};
};

}  // namespace rally::web
