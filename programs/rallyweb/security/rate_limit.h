// How many requests of one kind each client address may make per hour: a
// sliding window over the last hour, kept in memory (a restart forgives).
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace rally::web {

class HourlyLimit {
 public:
  using Clock = std::chrono::steady_clock;

  explicit HourlyLimit(std::size_t perHour) : perHour_(perHour) {}

  // Counts the request and tells whether it is within the limit; a refused
  // request is not counted.
  bool Allow(const std::string& address, Clock::time_point now);

  std::size_t PerHour() const { return perHour_; }

 private:
  void Forget(Clock::time_point now);

  std::size_t perHour_;
  std::mutex mutex_;
  std::unordered_map<std::string, std::deque<Clock::time_point>> recent_;
  Clock::time_point lastSweep_{};
};

}  // namespace rally::web
