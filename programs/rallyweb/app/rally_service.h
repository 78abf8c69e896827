// What every handler of one rally shares: the store, the map, the settings,
// the hourly limits and the clock. Made once when the server starts; safe to
// use from every server thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "programs/rallyweb/http/request.h"
#include "programs/rallyweb/scoring/rally_map.h"
#include "programs/rallyweb/scoring/station_suggestions.h"
#include "programs/rallyweb/security/rate_limit.h"
#include "programs/rallyweb/store/rally_store.h"

namespace rally::web {

struct ServiceOptions {
  std::size_t SubmissionsPerHour = 20;
  // Checks while a route is typed: one each few keystrokes.
  std::size_t ChecksPerHour = 3000;
  bool BehindProxy = false;  // links say https, as the proxy serves them
};

// Seconds since the epoch; a test sets its own.
using WallClock = std::function<std::int64_t()>;
std::int64_t SystemTime();

class ServiceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RallyService {
 public:
  // Throws ServiceError when the database's map cannot be used.
  RallyService(RallyStore& store, const ServiceOptions& options, WallClock clock = SystemTime);

  RallyStore& Store() { return store_; }
  // The settings as the service started; the map as it is now.
  const RallySettings& Settings() const { return settings_; }
  const RallyMap& Map() const { return map_.load()->Map; }
  const StationSuggestions& Suggestions() const { return map_.load()->Suggestions; }
  HourlyLimit& Submissions() { return submissions_; }
  HourlyLimit& Checks() { return checks_; }
  const HourlyLimit& Submissions() const { return submissions_; }
  const HourlyLimit& Checks() const { return checks_; }

  const ServiceOptions& Options() const { return options_; }
  // The map without a route, drawn once.
  const std::string& EmptyMapPicture() const { return map_.load()->EmptyPicture; }

  // The map from now on, once the store holds it (the office replaced it).
  void ReplaceMap(StationTable table, std::string name);

  std::int64_t Now() const { return clock_(); }
  bool PastDeadline() const { return settings_.Deadline && Now() >= *settings_.Deadline; }
  // "Uzávěrka byla 3. 1. 2027 18:00; trasy už nelze posílat ani měnit."
  std::string DeadlineRefusal() const;

  // The private link of a token: absolute when the request names a sound
  // host, else from the site's root.
  std::string PrivateLink(const Request& request, const std::string& token) const;

 private:
  RallyStore& store_;
  ServiceOptions options_;
  WallClock clock_;
  RallySettings settings_;

  struct MapInUse {
    MapInUse(StationTable table, std::string name);
    RallyMap Map;
    StationSuggestions Suggestions;
    std::string EmptyPicture;
  };
  std::atomic<const MapInUse*> map_;
  // Every map the service has held: a request under way may still read one
  // that was replaced, and a rally replaces its map a few times at most.
  std::mutex mapsMutex_;
  std::vector<std::unique_ptr<const MapInUse>> maps_;
  HourlyLimit submissions_;
  HourlyLimit checks_;
};

}  // namespace rally::web
