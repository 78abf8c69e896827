// The map's replacement in the database: the new map's bytes and name, the
// old ones kept beside them, in one transaction that holds the database's
// write lock from the first read to the commit, so that the routes scored on
// the new map are exactly those the database holds when it changes.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "programs/rallyweb/store/sqlite.h"

namespace rally::web {

class MapStore {
 public:
  // Opens the database of a rally; RallyStore has brought its schema up to date.
  explicit MapStore(const std::string& path);

  // The map's bytes as the database holds them now.
  std::string MapBytes();

  // What the replacement did to a participant, for the record's history.
  using Notes = std::vector<std::pair<std::int64_t, std::string>>;

  // Runs `whileLocked` with the write lock held and the bytes of the map in
  // use (it reads the routes, through any connection, and scores them),
  // then stores the new map and its notes as changes the session made; the
  // old map stays under "map_before:TIME" with its name. When `whileLocked`
  // gives no notes or throws, nothing changes.
  bool ReplaceMap(const std::string& bytes, const std::string& name, std::int64_t session,
                  std::int64_t now,
                  const std::function<std::optional<Notes>(const std::string& inUse)>& whileLocked);

 private:
  std::mutex mutex_;
  Database db_;
};

}  // namespace rally::web
