/*
 * Holds on to the earliest faults of a file in a heap whose top is the latest of them, so that one
 * comparison with the top decides whether a new fault belongs.
 */
#include "rally/routes/route_errors.h"

#include <algorithm>

namespace rally::routes {

bool RouteErrors::Entry::operator<(const Entry& other) const {
  if (Error.Line != other.Error.Line) return Error.Line < other.Error.Line;
  if (Error.Column != other.Error.Column) return Error.Column < other.Error.Column;
  return Order < other.Order;
}

bool RouteErrors::Keeps(std::size_t line, std::size_t column) const {
  if (kept_.size() < kShownRouteErrors) return true;
  const RouteError& last = kept_.top().Error;
  // A new fault at the last one's place comes after it.
  return line != last.Line ? line < last.Line : column < last.Column;
}

std::vector<RouteError> RouteErrors::Take() {
  std::vector<Entry> entries;
  entries.reserve(kept_.size());
  // The heap yields the latest place first, hence the reversal below; each entry is copied because
  // top() is const.
  for (; !kept_.empty(); kept_.pop()) entries.push_back(kept_.top());
  std::reverse(entries.begin(), entries.end());
  std::vector<RouteError> errors;
  errors.reserve(entries.size() + 1);
  for (Entry& entry : entries) errors.push_back(std::move(entry.Error));
  if (dropped_ > 0)
    errors.push_back({"", 0, 0,
                      "Dalších chyb: " + std::to_string(dropped_) + " (vypsáno je prvních " +
                          std::to_string(kShownRouteErrors) + ")."});
  // kept_ is empty by now, so the collector can start afresh.
  dropped_ = 0;
  added_ = 0;
  return errors;
}

}  // namespace rally::routes
