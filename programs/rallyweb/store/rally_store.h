// The rally's data folder: one SQLite database with the settings, the map's
// bytes and every version of every submitted route. All access to it goes
// through this class; each call is one transaction, committed durably (WAL,
// synchronous FULL) before it returns.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "programs/rallyweb/store/sqlite.h"

namespace rally::web {

struct RallySettings {
  std::string Title;
  std::optional<std::int64_t> Deadline;  // seconds since the epoch
  std::string PasswordHash;              // Argon2id, libsodium's string form
  std::string MapBytes;                  // the map data file as it was given
  std::string MapName;                   // the map file's name, for the picture's title
};

// One participant's current route.
struct StoredRoute {
  std::int64_t Participant = 0;
  std::int64_t Version = 0;  // from 1, one more with each change
  std::string Text;          // the route file's text as sent
  std::string Email;
  std::int64_t SentAt = 0;  // seconds since the epoch
};

// Who sent a version and when.
struct Sender {
  std::string Address;
  std::int64_t At = 0;
};

class RallyStore {
 public:
  // The database's name in the rally folder.
  static constexpr const char* kFileName = "rally.sqlite";

  // Makes the database; refuses a file that exists.
  static void Create(const std::string& path, const RallySettings& settings);

  // Opens a database made by Create, upgrading an older schema.
  explicit RallyStore(const std::string& path);

  RallySettings Settings();

  // A new participant with the route as version 1; `tokenHash` is the only
  // key to it later.
  std::int64_t AddRoute(const std::string& tokenHash, const std::string& text,
                        const std::string& email, const Sender& sender);

  // The participant's route for a token's hash, if there is one.
  std::optional<StoredRoute> FindRoute(const std::string& tokenHash);

  // A new version of the route, the earlier ones kept; false when the token
  // is unknown.
  bool ReplaceRoute(const std::string& tokenHash, const std::string& text, const std::string& email,
                    const Sender& sender);

  // Every version of every route, oldest first (the office's history, tests).
  std::vector<StoredRoute> AllVersions();

 private:
  std::optional<StoredRoute> FindLocked(const std::string& tokenHash);

  std::mutex mutex_;
  Database db_;
};

}  // namespace rally::web
