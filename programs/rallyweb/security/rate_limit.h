// How many requests of one kind each client may make per hour: counts per
// minute over the last sixty minutes, kept in memory (a restart forgives).
// An IPv6 client is its /64 network, which one machine usually has whole.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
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
  struct Counts {
    std::array<std::uint32_t, 60> PerMinute{};
    std::int64_t LastMinute = 0;
    std::size_t Total = 0;
  };
  static void Advance(Counts& counts, std::int64_t minute);
  void Forget(std::int64_t minute);

  std::size_t perHour_;
  std::mutex mutex_;
  std::unordered_map<std::string, Counts> clients_;
  std::int64_t lastSweep_ = 0;
};

// The key a client's address is counted under.
std::string ClientKey(const std::string& address);

}  // namespace rally::web
