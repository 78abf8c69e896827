// A thin RAII layer over SQLite: a connection and prepared statements, with
// failures thrown as StoreError so that no result code goes unchecked.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rally::web {

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Statement;

class Database {
 public:
  enum class Mode { OpenExisting, CreateNew, InMemory };

  // CreateNew refuses a file that exists already; InMemory makes a database
  // of no file (the path only names it).
  Database(const std::string& path, Mode mode);

  void Execute(std::string_view sql);
  Statement Prepare(std::string_view sql);
  std::int64_t LastInsertId() const;
  sqlite3* Handle() const { return db_.get(); }

 private:
  struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };
  std::unique_ptr<sqlite3, Closer> db_;
};

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);

  // Binds by position, from 1.
  Statement& Bind(int index, std::int64_t value);
  Statement& Bind(int index, std::string_view text);
  Statement& BindBlob(int index, std::string_view bytes);
  Statement& BindNull(int index);

  // Steps once: true while a row is there to read.
  bool Step();
  // Steps a statement that returns no rows.
  void Run();
  // Ready to run again with new bindings.
  void Reset();

  std::int64_t Integer(int column) const;
  std::string Text(int column) const;
  bool IsNull(int column) const;

 private:
  void Check(int result) const;

  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  sqlite3* db_;
  std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

// Commits at Commit(); rolls back when left without it.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void Commit();

 private:
  Database& db_;
  bool done_ = false;
};

}  // namespace rally::web
