/*
 * Keeps a ring of sixty minute counters for each client, with their running sum. Allow first moves
 * the client's ring up to the present minute, then compares the sum with the limit and counts the
 * request, all under one mutex.
 */
#include "programs/rallyweb/security/rate_limit.h"

#include <arpa/inet.h>

namespace rally::web {

std::string ClientKey(const std::string& address) {
  in6_addr v6{};
  if (address.find(':') == std::string::npos || inet_pton(AF_INET6, address.c_str(), &v6) != 1)
    return address;
  // The first 8 of the 16 address bytes are the /64 network; the key is raw bytes, not text.
  return std::string(reinterpret_cast<const char*>(v6.s6_addr), 8);
}

void HourlyLimit::Advance(Counts& counts, std::int64_t minute) {
  if (minute - counts.LastMinute >= 60) {
    counts.PerMinute.fill(0);
    counts.Total = 0;
  } else {
    // Empties the buckets of the minutes passed since: from minute 118 to 121 these are 59, 0 and
    // 1.
    for (std::int64_t m = counts.LastMinute + 1; m <= minute; ++m) {
      std::uint32_t& bucket = counts.PerMinute[static_cast<std::size_t>(m % 60)];
      counts.Total -= bucket;
      bucket = 0;
    }
  }
  // A caller may bring a slightly older time; the ring never turns back.
  counts.LastMinute = std::max(counts.LastMinute, minute);
}

bool HourlyLimit::Allow(const std::string& address, Clock::time_point now) {
  const std::int64_t minute =
      std::chrono::duration_cast<std::chrono::minutes>(now.time_since_epoch()).count();
  const std::lock_guard lock(mutex_);
  // Clients that went quiet are dropped now and then, so that a stream of
  // new addresses cannot grow the table without end.
  if (minute != lastSweep_) Forget(minute);
  auto [found, added] = clients_.try_emplace(ClientKey(address));
  Counts& counts = found->second;
  if (added) counts.LastMinute = minute;
  Advance(counts, minute);
  if (counts.Total >= perHour_) return false;
  ++counts.PerMinute[static_cast<std::size_t>(minute % 60)];
  ++counts.Total;
  return true;
}

void HourlyLimit::Forget(std::int64_t minute) {
  lastSweep_ = minute;
  for (auto it = clients_.begin(); it != clients_.end();) {
    if (minute - it->second.LastMinute >= 60)
      it = clients_.erase(it);
    else
      ++it;
  }
}

}  // namespace rally::web
