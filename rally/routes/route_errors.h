// The faults of one route file as they are found: only the first few by
// their place in the file are kept, so that a file of a million faults costs
// no more than its reading.
#pragma once

#include <concepts>
#include <cstddef>
#include <queue>
#include <string>
#include <vector>

#include "rally/routes/route_file.h"

namespace rally::routes {

// How many faults of a file are shown; the rest are counted.
inline constexpr std::size_t kShownRouteErrors = 50;

class RouteErrors {
 public:
  // Adds the fault at a place (both 0 for the whole file); its message is
  // made only when the fault is among those kept, since most of a flood of
  // faults are not.
  template <std::invocable MakeMessage>
  void Add(std::size_t line, std::size_t column, MakeMessage&& makeMessage) {
    if (!Keeps(line, column)) {
      ++dropped_;
      return;
    }
    if (kept_.size() == kShownRouteErrors) {
      kept_.pop();
      ++dropped_;
    }
    kept_.push({{"", line, column, std::forward<MakeMessage>(makeMessage)()}, added_++});
  }
  void Add(std::size_t line, std::size_t column, std::string message) {
    Add(line, column, [&] { return std::move(message); });
  }

  // Whether a fault at this place would be kept.
  bool Keeps(std::size_t line, std::size_t column) const;

  bool Empty() const { return kept_.empty(); }

  // The faults kept, by place (faults at one place in the order added),
  // then one that says how many more there are, if any; FileName left empty.
  std::vector<RouteError> Take();

 private:
  struct Entry {
    RouteError Error;
    std::size_t Order = 0;  // when it was added, for faults at one place
    bool operator<(const Entry& other) const;
  };

  std::priority_queue<Entry> kept_;  // the last of them on top
  std::size_t added_ = 0;
  std::size_t dropped_ = 0;
};

}  // namespace rally::routes
