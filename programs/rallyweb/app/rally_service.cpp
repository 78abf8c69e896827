/*
 * Sets up the state shared by the handlers and replaces the map while requests are running.
 * Readers take the current map from an atomic pointer without a lock; ReplaceMap builds the new
 * one completely before publishing it.
 */
#include "programs/rallyweb/app/rally_service.h"

#include <ctime>

#include "programs/rallyweb/app/deadline.h"
#include "programs/rallyweb/scoring/route_picture.h"
#include "rally/scoring/participant.h"

namespace rally::web {

namespace {

// A Host header of letters, digits, dots, dashes, brackets and a port only.
bool IsSoundHost(std::string_view host) {
  if (host.empty() || host.size() > 255) return false;
  for (const char c : host)
    if (!std::isalnum(static_cast<unsigned char>(c)) &&
        std::string_view(".-:[]").find(c) == std::string_view::npos)
      return false;
  return true;
}

}  // namespace

std::int64_t SystemTime() {
  return static_cast<std::int64_t>(std::time(nullptr));
}

RallyService::RallyService(RallyStore& store, const ServiceOptions& options, WallClock clock)
    : store_(store),
      options_(options),
      clock_(std::move(clock)),
      settings_(store.Settings()),
      submissions_(options.SubmissionsPerHour),
      checks_(options.ChecksPerHour) {
  MapLoadResult map = DecodeMap(settings_.MapBytes, scoring::kScorerCapacity);
  if (map.Status != MapLoadStatus::Loaded)
    throw ServiceError("mapa v databázi má víc stanic, než program dovede zpracovat.");
  // Runs before the constructor returns, as the accessors follow the map pointer without testing
  // it for null.
  ReplaceMap(std::move(map.Table), settings_.MapName);
}

RallyService::MapInUse::MapInUse(StationTable table, std::string name)
    : Map(std::move(table), std::move(name)),
      Suggestions(Map.Table()),
      EmptyPicture(RoutePicture({}, Map)) {}

void RallyService::ReplaceMap(StationTable table, std::string name) {
  auto next = std::make_unique<const MapInUse>(std::move(table), std::move(name));
  const std::lock_guard lock(mapsMutex_);
  // The previous map stays in maps_, so references that requests got from Map() or Suggestions()
  // remain valid. The mutex only orders writers among themselves.
  map_.store(next.get());
  maps_.push_back(std::move(next));
}

std::string RallyService::DeadlineRefusal() const {
  // Meant for use once PastDeadline() is true, which implies a deadline; without one the text
  // would name the epoch.
  return "Uzávěrka byla " + DeadlineText(settings_.Deadline.value_or(0)) +
         "; trasy už nelze posílat ani měnit.";
}

std::string RallyService::PrivateLink(const Request& request, const std::string& token) const {
  const std::string path = "/trasa/" + token;
  const auto host = request.Header("host");
  if (!host || !IsSoundHost(*host)) return path;
  return std::string(options_.BehindProxy ? "https://" : "http://") + std::string(*host) + path;
}

}  // namespace rally::web
