// Maps uploaded and checked, waiting for the office to confirm them: kept
// in memory under a random key for half an hour, a few at most (an upload
// left unconfirmed is simply uploaded again).
#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace rally::web {

struct PendingMap {
  std::string Bytes;
  std::string Name;
  std::string BasedOn;  // the hash of the map in use when it was checked
};

class MapCandidates {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::size_t kMaxPending = 8;
  static constexpr std::chrono::minutes kKeptFor{30};

  // The key the confirming form carries; the oldest goes when there are too many.
  std::string Keep(PendingMap map, Clock::time_point now);
  // Taken out: a key confirms once.
  std::optional<PendingMap> Take(const std::string& key, Clock::time_point now);

 private:
  struct Entry {
    PendingMap Map;
    Clock::time_point Until;
  };
  void DropExpired(Clock::time_point now);

  std::mutex mutex_;
  std::map<std::string, Entry> pending_;
};

// The hash that tells two maps' bytes apart.
std::string MapHash(const std::string& bytes);

}  // namespace rally::web
