/*
 * Keeps the table of open connections, keyed by the library's pointer, with one mutex around each
 * access. Entries live from Opened to Closed.
 */
#include "programs/rallyweb/http/connection_deadlines.h"

namespace rally::web {

void ConnectionDeadlines::Opened(const void* connection, int socket, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  // Assigning replaces an entry left under a reused pointer, with its Cut flag.
  open_[connection] = {socket, now, allowed_, false};
}

void ConnectionDeadlines::Allow(const void* connection, Clock::duration allowed) {
  const std::lock_guard lock(mutex_);
  const auto found = open_.find(connection);
  if (found != open_.end()) found->second.Allowed = allowed;
}

void ConnectionDeadlines::RequestDone(const void* connection, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  const auto found = open_.find(connection);
  if (found == open_.end()) return;
  found->second.Since = now;
  // An upload's longer allowance ends with its request.
  found->second.Allowed = allowed_;
}

void ConnectionDeadlines::Closed(const void* connection) {
  const std::lock_guard lock(mutex_);
  open_.erase(connection);
}

}  // namespace rally::web
