/*
 * Reads and replaces the map, which is kept with its name as rows of the settings table.
 * ReplaceMap lets the caller's function judge the map in use, then writes the old map, the new one
 * and the notes in one transaction. A mutex lets one thread at a time use the connection.
 */
#include "programs/rallyweb/store/map_store.h"

namespace rally::web {

namespace {

// A key that is not there reads as an empty string, the same as an empty value.
std::string Setting(Database& db, const std::string& key) {
  Statement select = db.Prepare("SELECT value FROM settings WHERE key = ?");
  select.Bind(1, key);
  return select.Step() ? select.Text(0) : std::string();
}

void PutSetting(Database& db, const std::string& key, const std::string& value) {
  db.Prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)")
      .Bind(1, key)
      .BindBlob(2, value)
      .Run();
}

}  // namespace

MapStore::MapStore(const std::string& path) : db_(path, Database::Mode::OpenExisting) {
  // Per connection, as RallyStore sets them on its own.
  db_.Execute("PRAGMA synchronous = FULL");
}

std::string MapStore::MapBytes() {
  const std::lock_guard lock(mutex_);
  return Setting(db_, "map");
}

bool MapStore::ReplaceMap(
    const std::string& bytes, const std::string& name, std::int64_t session, std::int64_t now,
    const std::function<std::optional<Notes>(const std::string& inUse)>& whileLocked) {
  const std::lock_guard lock(mutex_);
  Transaction transaction(db_);
  const std::string inUse = Setting(db_, "map");
  // The mutex is held during this call, so the function must not call MapBytes or ReplaceMap on
  // this store: it would wait for itself.
  const std::optional<Notes> notes = whileLocked(inUse);
  if (!notes) return false;
  const std::string when = std::to_string(now);
  // The old map and name are put aside before the rows they come from are overwritten.
  PutSetting(db_, "map_before:" + when, inUse);
  PutSetting(db_, "map_name_before:" + when, Setting(db_, "map_name"));
  PutSetting(db_, "map", bytes);
  PutSetting(db_, "map_name", name);
  Statement record = db_.Prepare(
      "INSERT INTO office_changes (participant, session, at, what) VALUES (?, ?, ?, ?)");
  for (const auto& [participant, what] : *notes) {
    record.Bind(1, participant).Bind(2, session).Bind(3, now).Bind(4, what).Run();
  }
  transaction.Commit();
  return true;
}

}  // namespace rally::web
