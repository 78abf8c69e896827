// A copy of the rally's database taken while the server goes on writing to
// it: SQLite's online backup reads one consistent state (every commit made
// before it began, nothing half), and the copy is written whole or not at
// all.
#pragma once

#include <string>

namespace rally::web {

// The database's bytes, checked whole (integrity_check) and made a single
// file that needs no write-ahead log beside it. Throws StoreError.
std::string BackupImage(const std::string& databasePath);

// BackupImage written to `targetPath` (replacing a file there, on the disk
// before it returns); refuses to write over the database itself or its
// log. Throws StoreError with a Czech message.
void BackupDatabase(const std::string& databasePath, const std::string& targetPath);

}  // namespace rally::web
