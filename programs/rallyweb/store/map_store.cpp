#include "programs/rallyweb/store/map_store.h"

namespace rally::web {

namespace {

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

bool MapStore::ReplaceMap(const std::string& bytes, const std::string& name, std::int64_t now,
                          const std::function<bool(const std::string& inUse)>& whileLocked) {
  const std::lock_guard lock(mutex_);
  Transaction transaction(db_);
  const std::string inUse = Setting(db_, "map");
  if (!whileLocked(inUse)) return false;
  const std::string when = std::to_string(now);
  PutSetting(db_, "map_before:" + when, inUse);
  PutSetting(db_, "map_name_before:" + when, Setting(db_, "map_name"));
  PutSetting(db_, "map", bytes);
  PutSetting(db_, "map_name", name);
  transaction.Commit();
  return true;
}

}  // namespace rally::web
