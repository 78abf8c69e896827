#include "programs/rallyweb/http/connection_deadlines.h"

namespace rally::web {

void ConnectionDeadlines::Opened(const void* connection, int socket, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  open_[connection] = {socket, now, false};
}

void ConnectionDeadlines::RequestDone(const void* connection, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  const auto found = open_.find(connection);
  if (found != open_.end()) found->second.Since = now;
}

void ConnectionDeadlines::Closed(const void* connection) {
  const std::lock_guard lock(mutex_);
  open_.erase(connection);
}

}  // namespace rally::web
