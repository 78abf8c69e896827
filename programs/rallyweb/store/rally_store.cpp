/*
 * Turns the store's calls into SQL over a single connection. Create and the constructor both run
 * Configure and then Upgrade, so a new file and an old one reach the same schema by the same
 * steps. On an opened store each public call holds the mutex from start to end, because the
 * connection is opened without SQLite's own locking. The calls that write also wrap their
 * statements in a Transaction, so leaving early or by an exception stores nothing. Changing a
 * route inserts a row, and the current route is the row with the highest number.
 */
#include "programs/rallyweb/store/rally_store.h"

#include <array>
#include <string_view>

#include "programs/rallyweb/store/route_version.h"

namespace rally::web {

namespace {

// Each step upgrades the schema by one version; a database records the
// version it has reached in user_version.
constexpr std::array<std::string_view, 2> kSchemaSteps = {
    R"sql(
CREATE TABLE settings (
  key TEXT PRIMARY KEY,
  value BLOB NOT NULL
);
CREATE TABLE participants (
  id INTEGER PRIMARY KEY,
  token_hash BLOB NOT NULL UNIQUE,
  created INTEGER NOT NULL
);
CREATE TABLE versions (
  id INTEGER PRIMARY KEY,
  participant INTEGER NOT NULL REFERENCES participants(id),
  number INTEGER NOT NULL,
  text TEXT NOT NULL,
  email TEXT NOT NULL,
  sent_at INTEGER NOT NULL,
  sent_from TEXT NOT NULL,
  UNIQUE (participant, number)
);
)sql",
    // The office: its sessions, what each participant's record holds beyond
    // the route (the bonus, a withdrawal), every change the office made, and
    // the standings it published. A participant's revision grows with every
    // change of the record, so that a save based on an older one is refused.
    R"sql(
ALTER TABLE participants ADD COLUMN bonus INTEGER NOT NULL DEFAULT 0;
ALTER TABLE participants ADD COLUMN withdrawn INTEGER NOT NULL DEFAULT 0;
ALTER TABLE participants ADD COLUMN revision INTEGER NOT NULL DEFAULT 0;
UPDATE participants SET revision = (SELECT COUNT(*) FROM versions WHERE participant = participants.id);
CREATE TRIGGER version_revises AFTER INSERT ON versions BEGIN
  UPDATE participants SET revision = revision + 1 WHERE id = NEW.participant;
END;
CREATE TABLE sessions (
  id INTEGER PRIMARY KEY,
  token_hash BLOB NOT NULL UNIQUE,
  address TEXT NOT NULL,
  started INTEGER NOT NULL,
  last_seen INTEGER NOT NULL,
  ended INTEGER
);
CREATE TABLE office_changes (
  id INTEGER PRIMARY KEY,
  participant INTEGER NOT NULL REFERENCES participants(id),
  session INTEGER NOT NULL REFERENCES sessions(id),
  at INTEGER NOT NULL,
  what TEXT NOT NULL
);
CREATE TABLE publications (
  id INTEGER PRIMARY KEY,
  session INTEGER NOT NULL REFERENCES sessions(id),
  at INTEGER NOT NULL,
  page BLOB NOT NULL,
  standings BLOB NOT NULL
);
)sql",
};

// Appending a step raises this by itself. A step that some database has already run must keep its
// place and content, since Upgrade skips steps by count alone.
constexpr std::int64_t kSchemaVersion = kSchemaSteps.size();

// Must run before Upgrade opens its transaction: inside one, SQLite refuses the change to WAL and
// ignores foreign_keys. The last two settings belong to the connection, not the file, so they are
// needed at each opening.
void Configure(Database& db) {
  db.Execute("PRAGMA journal_mode = WAL");
  // Every commit reaches the disk before the answer is sent.
  db.Execute("PRAGMA synchronous = FULL");
  db.Execute("PRAGMA foreign_keys = ON");
}

std::int64_t SchemaVersion(Database& db) {
  Statement version = db.Prepare("PRAGMA user_version");
  version.Step();
  return version.Integer(0);
}

// The transaction takes the write lock before the version is read, so two processes opening the
// same old file cannot both run a step. Schema changes and user_version roll back together if a
// step fails. With version 1 found, only kSchemaSteps[1] runs and 2 is recorded; with 2 found, the
// loop does nothing.
void Upgrade(Database& db) {
  Transaction transaction(db);
  const std::int64_t found = SchemaVersion(db);
  if (found > kSchemaVersion)
    throw StoreError("databáze je z novější verze programu (schéma " + std::to_string(found) + ")");
  for (std::int64_t step = found; step < kSchemaVersion; ++step)
    db.Execute(kSchemaSteps[static_cast<std::size_t>(step)]);
  db.Execute("PRAGMA user_version = " + std::to_string(kSchemaVersion));
  transaction.Commit();
}

// Binding the value as a blob keeps it byte for byte, which the map's binary data needs. An
// existing key is overwritten.
void PutSetting(Database& db, std::string_view key, std::string_view value) {
  db.Prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)")
      .Bind(1, key)
      .BindBlob(2, value)
      .Run();
}

// Tells a missing key (nullopt) from one stored with an empty value.
std::optional<std::string> Setting(Database& db, std::string_view key) {
  Statement select = db.Prepare("SELECT value FROM settings WHERE key = ?");
  select.Bind(1, key);
  if (!select.Step()) return std::nullopt;
  return select.Text(0);
}

// Reads columns by position, so both queries that feed it must select participant, number, text,
// email and sent_at in this order.
StoredRoute RouteOf(const Statement& row) {
  return {row.Integer(0), row.Integer(1), row.Text(2), row.Text(3), row.Integer(4)};
}

}  // namespace

// Needs no mutex, as the connection is local to the call. The settings are written in one
// transaction, so a failure among them leaves none.
void RallyStore::Create(const std::string& path, const RallySettings& settings) {
  Database db(path, Database::Mode::CreateNew);
  Configure(db);
  Upgrade(db);
  Transaction transaction(db);
  PutSetting(db, "title", settings.Title);
  // No deadline means no row, which Settings reads back as an empty optional; otherwise the
  // seconds are stored as decimal text for std::stoll.
  if (settings.Deadline) PutSetting(db, "deadline", std::to_string(*settings.Deadline));
  PutSetting(db, "password_hash", settings.PasswordHash);
  PutSetting(db, "map", settings.MapBytes);
  PutSetting(db, "map_name", settings.MapName);
  transaction.Commit();
}

RallyStore::RallyStore(const std::string& path) : db_(path, Database::Mode::OpenExisting) {
  Configure(db_);
  Upgrade(db_);
}

RallySettings RallyStore::Settings() {
  const std::lock_guard lock(mutex_);
  RallySettings settings;
  settings.Title = Setting(db_, "title").value_or("");
  if (const auto deadline = Setting(db_, "deadline")) settings.Deadline = std::stoll(*deadline);
  settings.PasswordHash = Setting(db_, "password_hash").value_or("");
  settings.MapBytes = Setting(db_, "map").value_or("");
  settings.MapName = Setting(db_, "map_name").value_or("");
  return settings;
}

// The participant and version 1 are committed together, so neither exists without the other. A
// token hash already in the table breaks its UNIQUE rule and throws. Inserting the version fires
// the version_revises trigger, which takes the new participant's revision from 0 to 1.
std::int64_t RallyStore::AddRoute(const std::string& tokenHash, const std::string& text,
                                  const std::string& email, const Sender& sender) {
  const std::lock_guard lock(mutex_);
  Transaction transaction(db_);
  db_.Prepare("INSERT INTO participants (token_hash, created) VALUES (?, ?)")
      .BindBlob(1, tokenHash)
      .Bind(2, sender.At)
      .Run();
  // Must be read before AddVersion, whose own insert changes the connection's last id.
  const std::int64_t participant = db_.LastInsertId();
  AddVersion(db_, participant, 1, text, email, sender);
  transaction.Commit();
  return participant;
}

// The caller must already hold mutex_. std::mutex cannot be locked twice by one thread, so
// ReplaceRoute calls this and not FindRoute. Of versions 1, 2 and 3 the descending order with
// LIMIT 1 returns 3.
std::optional<StoredRoute> RallyStore::FindLocked(const std::string& tokenHash) {
  Statement select = db_.Prepare(
      "SELECT p.id, v.number, v.text, v.email, v.sent_at FROM participants p "
      "JOIN versions v ON v.participant = p.id WHERE p.token_hash = ? "
      "ORDER BY v.number DESC LIMIT 1");
  select.BindBlob(1, tokenHash);
  if (!select.Step()) return std::nullopt;
  return RouteOf(select);
}

std::optional<StoredRoute> RallyStore::FindRoute(const std::string& tokenHash) {
  const std::lock_guard lock(mutex_);
  return FindLocked(tokenHash);
}

// Reading the current number and inserting the next happen under one write lock, so no other
// connection can take that number in between: version 2 found means 3 written.
bool RallyStore::ReplaceRoute(const std::string& tokenHash, const std::string& text,
                              const std::string& email, const Sender& sender) {
  const std::lock_guard lock(mutex_);
  Transaction transaction(db_);
  const std::optional<StoredRoute> current = FindLocked(tokenHash);
  // Leaving here without Commit rolls back a transaction that has changed nothing.
  if (!current) return false;
  AddVersion(db_, current->Participant, current->Version + 1, text, email, sender);
  transaction.Commit();
  return true;
}

std::vector<StoredRoute> RallyStore::AllVersions() {
  const std::lock_guard lock(mutex_);
  // Ordering by id gives the order of insertion across all participants, even where sent_at is
  // equal.
  Statement select =
      db_.Prepare("SELECT participant, number, text, email, sent_at FROM versions ORDER BY id");
  std::vector<StoredRoute> routes;
  while (select.Step()) routes.push_back(RouteOf(select));
  return routes;
}

}  // namespace rally::web
