/*
 * Carries SQL to SQLite: Execute runs text at once, while Prepare gives a Statement whose Bind
 * calls chain into Step or Run. Failures surface as StoreError with SQLite's own message. A
 * Statement keeps a plain pointer to the connection for those messages, so it must not be used
 * after its Database is gone. Transaction sends BEGIN, COMMIT and ROLLBACK through the same
 * Execute.
 */
#include "programs/rallyweb/store/sqlite.h"

#include <sys/stat.h>

namespace rally::web {

namespace {

// SQLite's message describes the latest failed call on the connection, so this must come before
// any other call that could replace it. A null handle means that opening could not even allocate
// one.
[[noreturn]] void Throw(sqlite3* db, std::string_view what) {
  throw StoreError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

Database::Database(const std::string& path, Mode mode) {
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
  if (mode == Mode::CreateNew) {
    struct stat info {};
    // SQLITE_OPEN_CREATE alone would quietly open a file that is already there.
    if (stat(path.c_str(), &info) == 0) throw StoreError("databáze " + path + " už existuje");
    flags |= SQLITE_OPEN_CREATE;
  }
  if (mode == Mode::InMemory) flags |= SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY;
  sqlite3* db = nullptr;
  const int result = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  // SQLite usually returns a handle even when opening fails; owning it before the check lets the
  // throw close it.
  db_.reset(db);
  if (result != SQLITE_OK) Throw(db, "nelze otevřít databázi " + path);
  sqlite3_extended_result_codes(db, 1);
  // Another connection (a backup, the office's tools) may hold the lock a moment.
  sqlite3_busy_timeout(db, 5000);
}

void Database::Execute(std::string_view sql) {
  char* message = nullptr;
  // sqlite3_exec needs a terminated string, hence the copy. It runs all the statements in the
  // text, which the schema steps rely on; Prepare compiles only the first.
  const int result = sqlite3_exec(db_.get(), std::string(sql).c_str(), nullptr, nullptr, &message);
  if (result != SQLITE_OK) {
    const std::string text = message ? message : sqlite3_errstr(result);
    sqlite3_free(message);
    throw StoreError("chyba databáze: " + text);
  }
}

Statement Database::Prepare(std::string_view sql) {
  return Statement(db_.get(), sql);
}

std::int64_t Database::LastInsertId() const {
  return sqlite3_last_insert_rowid(db_.get());
}

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  sqlite3_stmt* statement = nullptr;
  const int result = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  statement_.reset(statement);
  if (result != SQLITE_OK) Throw(db, "chyba databáze");
}

void Statement::Check(int result) const {
  if (result != SQLITE_OK) Throw(db_, "chyba databáze");
}

Statement& Statement::Bind(int index, std::int64_t value) {
  Check(sqlite3_bind_int64(statement_.get(), index, value));
  return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so a temporary string may be
  // bound.
  Check(sqlite3_bind_text64(statement_.get(), index, text.data(), text.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8));
  return *this;
}

Statement& Statement::BindBlob(int index, std::string_view bytes) {
  Check(sqlite3_bind_blob64(statement_.get(), index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
  return *this;
}

Statement& Statement::BindNull(int index) {
  Check(sqlite3_bind_null(statement_.get(), index));
  return *this;
}

bool Statement::Step() {
  const int result = sqlite3_step(statement_.get());
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  // Leaves the statement ready for its next use.
  sqlite3_reset(statement_.get());
  // The reset above keeps the failed step's error on the connection, so the message is still the
  // right one.
  Throw(db_, "chyba databáze");
}

void Statement::Run() {
  while (Step()) {
  }
  Reset();
}

// sqlite3_reset alone keeps the old bindings; clearing them turns each parameter to NULL until it
// is bound again.
void Statement::Reset() {
  sqlite3_reset(statement_.get());
  sqlite3_clear_bindings(statement_.get());
}

std::int64_t Statement::Integer(int column) const {
  return sqlite3_column_int64(statement_.get(), column);
}

// Reading as a blob with its length keeps zero bytes inside the value. NULL and an empty blob both
// come back as an empty string; IsNull tells them apart.
std::string Statement::Text(int column) const {
  const void* bytes = sqlite3_column_blob(statement_.get(), column);
  const int size = sqlite3_column_bytes(statement_.get(), column);
  if (!bytes) return {};
  return std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
}

bool Statement::IsNull(int column) const {
  return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL;
}

// IMMEDIATE takes the write lock now, waiting up to the busy timeout, so a read followed by a
// write cannot lose its place to another writer. Transactions do not nest: a second BEGIN on the
// connection throws.
Transaction::Transaction(Database& db) : db_(db) {
  db_.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  if (done_) return;
  // An exception must not leave a destructor, least of all while another one is unwinding.
  try {
    db_.Execute("ROLLBACK");
  } catch (const StoreError&) {
    // A failed statement may have rolled back already.
  }
}

void Transaction::Commit() {
  db_.Execute("COMMIT");
  // Set only after COMMIT succeeds, so a failed commit is still rolled back by the destructor.
  done_ = true;
}

}  // namespace rally::web
