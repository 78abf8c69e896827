// Each open connection must finish its request within a deadline, counted
// from when it opened or finished its last request. The HTTP library's own
// timeout only catches a client that sends nothing; one that trickles a byte
// now and then would hold its connection for ever.
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace rally::web {

class ConnectionDeadlines {
 public:
  using Clock = std::chrono::steady_clock;

  explicit ConnectionDeadlines(Clock::duration allowed) : allowed_(allowed) {}

  void Opened(const void* connection, int socket, Clock::time_point now);
  // The request under way gets `allowed` in place of the usual deadline,
  // counted from the same moment (a large upload takes its time).
  void Allow(const void* connection, Clock::duration allowed);
  void RequestDone(const void* connection, Clock::time_point now);
  void Closed(const void* connection);

  // Calls cut(socket) for every connection past its deadline, once each,
  // with the table locked: a socket cannot be closed and its number reused
  // meanwhile, since Closed waits for the lock.
  template <typename Cut>
  void CutOverdue(Clock::time_point now, Cut cut) {
    const std::lock_guard lock(mutex_);
    for (auto& [connection, open] : open_) {
      if (open.Cut || now - open.Since < open.Allowed) continue;
      open.Cut = true;
      cut(open.Socket);
    }
  }

 private:
  struct Open {
    int Socket = -1;
    Clock::time_point Since;
    Clock::duration Allowed;
    bool Cut = false;
  };

  const Clock::duration allowed_;
  std::mutex mutex_;
  std::unordered_map<const void*, Open> open_;
};

}  // namespace rally::web
