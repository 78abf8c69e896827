/*
 * Keeps the office's sessions, its edits of participants and its publications in the rally's
 * SQLite database, over one connection guarded by one mutex. Public methods take the lock
 * themselves; ParticipantLocked and Record expect it to be held, because a std::mutex cannot be
 * locked twice by the same thread. The edits of an existing record go through ChangeIfCurrent,
 * which compares the revision, runs the edit and writes its history line before a single commit.
 * An edit and its line in the history are therefore stored together.
 */
#include "programs/rallyweb/office/office_store.h"

#include "programs/rallyweb/store/route_version.h"

namespace rally::web {

namespace {

// One row per participant, with the highest-numbered version of the route. The inner join leaves
// out a participant who has no version. RecordOf reads the columns by position, so the two must
// change together; the trailing space lets callers append WHERE or ORDER BY.
constexpr const char* kParticipantColumns =
    "SELECT p.id, p.revision, v.number, v.text, v.email, v.sent_at, p.bonus, p.withdrawn "
    "FROM participants p JOIN versions v ON v.participant = p.id AND v.number = "
    "(SELECT MAX(number) FROM versions WHERE participant = p.id) ";

ParticipantRecord RecordOf(const Statement& row) {
  return {row.Integer(0), row.Integer(1), row.Integer(2), row.Text(3),
          row.Text(4),    row.Integer(5), row.Integer(6), row.Integer(7) != 0};
}

}  // namespace

OfficeStore::OfficeStore(const std::string& path) : db_(path, Database::Mode::OpenExisting) {
  // Per connection, as RallyStore sets them on its own.
  db_.Execute("PRAGMA synchronous = FULL");
  // SQLite's usual default leaves foreign keys unenforced until the connection asks for them.
  db_.Execute("PRAGMA foreign_keys = ON");
}

std::string OfficeStore::PasswordHash() {
  const std::lock_guard lock(mutex_);
  Statement select = db_.Prepare("SELECT value FROM settings WHERE key = 'password_hash'");
  // Empty when no password has been set.
  return select.Step() ? select.Text(0) : std::string();
}

void OfficeStore::ChangePassword(const std::string& hash, std::int64_t now) {
  const std::lock_guard lock(mutex_);
  Transaction transaction(db_);
  db_.Prepare("INSERT OR REPLACE INTO settings (key, value) VALUES ('password_hash', ?)")
      .BindBlob(1, hash)
      .Run();
  // In the same transaction as the new hash, so the password cannot change while the old sessions
  // stay open. Sessions that ended earlier keep their time of ending.
  db_.Prepare("UPDATE sessions SET ended = ? WHERE ended IS NULL").Bind(1, now).Run();
  transaction.Commit();
}

std::int64_t OfficeStore::StartSession(const std::string& tokenHash, const std::string& address,
                                       std::int64_t now) {
  const std::lock_guard lock(mutex_);
  Transaction transaction(db_);
  // last_seen starts at the login's time, so the idle limit runs even if no request follows.
  db_.Prepare("INSERT INTO sessions (token_hash, address, started, last_seen) VALUES (?, ?, ?, ?)")
      .BindBlob(1, tokenHash)
      .Bind(2, address)
      .Bind(3, now)
      .Bind(4, now)
      .Run();
  // Read under the lock, before another insert on this connection can replace the value.
  const std::int64_t id = db_.LastInsertId();
  transaction.Commit();
  return id;
}

std::optional<std::int64_t> OfficeStore::LiveSession(const std::string& tokenHash, std::int64_t now,
                                                     std::int64_t idleLimit) {
  const std::lock_guard lock(mutex_);
  Statement select =
      db_.Prepare("SELECT id, last_seen FROM sessions WHERE token_hash = ? AND ended IS NULL");
  select.BindBlob(1, tokenHash);
  if (!select.Step()) return std::nullopt;
  const std::int64_t id = select.Integer(0), lastSeen = select.Integer(1);
  // Finishes the read before the updates below write to the same table.
  select.Reset();
  // The limit itself is already too late: with 7200 seconds, a difference of 7199 passes and 7200
  // ends the session.
  if (now - lastSeen >= idleLimit) {
    // Over for good, whatever the clock says later.
    db_.Prepare("UPDATE sessions SET ended = ? WHERE id = ?").Bind(1, now).Bind(2, id).Run();
    return std::nullopt;
  }
  // A write to the disk a minute at most: the idle limit is two hours.
  if (now - lastSeen >= 60)
    db_.Prepare("UPDATE sessions SET last_seen = ? WHERE id = ?").Bind(1, now).Bind(2, id).Run();
  return id;
}

void OfficeStore::EndSession(std::int64_t session, std::int64_t now) {
  const std::lock_guard lock(mutex_);
  // A session already ended keeps its first time of ending, so ending it twice changes nothing.
  db_.Prepare("UPDATE sessions SET ended = ? WHERE id = ? AND ended IS NULL")
      .Bind(1, now)
      .Bind(2, session)
      .Run();
}

std::vector<ParticipantRecord> OfficeStore::Participants() {
  const std::lock_guard lock(mutex_);
  // The order by id matters further on: the office's table keeps it among rows that compare equal.
  Statement select = db_.Prepare(std::string(kParticipantColumns) + "ORDER BY p.id");
  std::vector<ParticipantRecord> records;
  while (select.Step()) records.push_back(RecordOf(select));
  return records;
}

// The caller holds mutex_. Participant locks and calls this, while ChangeIfCurrent calls it inside
// its own lock and transaction.
std::optional<ParticipantRecord> OfficeStore::ParticipantLocked(std::int64_t id) {
  Statement select = db_.Prepare(std::string(kParticipantColumns) + "WHERE p.id = ?");
  select.Bind(1, id);
  if (!select.Step()) return std::nullopt;
  ParticipantRecord record = RecordOf(select);
  select.Reset();
  return record;
}

std::optional<ParticipantRecord> OfficeStore::Participant(std::int64_t id) {
  const std::lock_guard lock(mutex_);
  return ParticipantLocked(id);
}

std::vector<VersionRecord> OfficeStore::Versions(std::int64_t participant) {
  const std::lock_guard lock(mutex_);
  Statement select = db_.Prepare(
      "SELECT number, text, sent_at, sent_from FROM versions WHERE participant = ? "
      "ORDER BY number");
  select.Bind(1, participant);
  std::vector<VersionRecord> versions;
  while (select.Step())
    versions.push_back({select.Integer(0), select.Text(1), select.Integer(2), select.Text(3)});
  return versions;
}

std::vector<ChangeRecord> OfficeStore::Changes(std::int64_t participant) {
  const std::lock_guard lock(mutex_);
  Statement select =
      db_.Prepare("SELECT at, session, what FROM office_changes WHERE participant = ? ORDER BY id");
  select.Bind(1, participant);
  std::vector<ChangeRecord> changes;
  while (select.Step()) changes.push_back({select.Integer(0), select.Integer(1), select.Text(2)});
  return changes;
}

// The caller holds mutex_ and has a transaction open, so the line is committed with the change it
// describes.
void OfficeStore::Record(std::int64_t participant, std::int64_t session, std::int64_t now,
                         const std::string& what) {
  db_.Prepare("INSERT INTO office_changes (participant, session, at, what) VALUES (?, ?, ?, ?)")
      .Bind(1, participant)
      .Bind(2, session)
      .Bind(3, now)
      .Bind(4, what)
      .Run();
}

SaveResult OfficeStore::ChangeIfCurrent(std::int64_t participant, std::int64_t basedOn,
                                        std::int64_t session, std::int64_t now,
                                        const ParticipantChange& change) {
  const std::lock_guard lock(mutex_);
  Transaction transaction(db_);
  // Read under the same lock as the edit, so no other call on this store can alter the record
  // between the check and the write.
  const std::optional<ParticipantRecord> current = ParticipantLocked(participant);
  if (!current) return SaveResult::Unknown;
  // Two sessions open a form at revision 4 and one saves a bonus, making it 5. The other still
  // sends 4, gets Stale and overwrites nothing.
  if (current->Revision != basedOn) return SaveResult::Stale;
  const std::optional<std::string> what = change(*current);
  // The record is already as asked: this counts as saved, but adds no history line and leaves the
  // revision alone, so other open forms stay valid.
  if (!what) return SaveResult::Saved;
  Record(participant, session, now, *what);
  transaction.Commit();
  return SaveResult::Saved;
}

SaveResult OfficeStore::SaveRoute(std::int64_t participant, std::int64_t basedOn,
                                  const std::string& text, const std::string& email,
                                  std::int64_t session, std::int64_t now) {
  const auto addVersion = [&](const ParticipantRecord& current) -> std::optional<std::string> {
    // Counted from the record read in this transaction, so a record at version 2 gets version 3.
    // The text is not compared with the current one: saving it unchanged still adds a version.
    const std::int64_t number = current.Version + 1;
    AddVersion(db_, participant, number, text, email, {kOfficeSender, now});
    return "Trasa změněna (verze " + std::to_string(number) + ").";
  };
  return ChangeIfCurrent(participant, basedOn, session, now, addVersion);
}

SaveResult OfficeStore::SetBonus(std::int64_t participant, std::int64_t basedOn, std::int64_t bonus,
                                 std::int64_t session, std::int64_t now) {
  const auto setBonus = [&](const ParticipantRecord& current) -> std::optional<std::string> {
    if (current.Bonus == bonus) return std::nullopt;
    // Raising the revision is what makes forms opened before this change stale; an edit that left
    // it out could be silently overwritten.
    db_.Prepare("UPDATE participants SET bonus = ?, revision = revision + 1 WHERE id = ?")
        .Bind(1, bonus)
        .Bind(2, participant)
        .Run();
    return "Bonifikace " + std::to_string(current.Bonus) + " → " + std::to_string(bonus) + ".";
  };
  return ChangeIfCurrent(participant, basedOn, session, now, setBonus);
}

SaveResult OfficeStore::SetWithdrawn(std::int64_t participant, std::int64_t basedOn, bool withdrawn,
                                     std::int64_t session, std::int64_t now) {
  const auto setWithdrawn = [&](const ParticipantRecord& current) -> std::optional<std::string> {
    // Asking for the present state is no change. Otherwise only the flag and the revision are
    // written: the route's versions and the bonus stay, so a participant can be returned to the
    // standings as they were.
    if (current.Withdrawn == withdrawn) return std::nullopt;
    db_.Prepare("UPDATE participants SET withdrawn = ?, revision = revision + 1 WHERE id = ?")
        .Bind(1, withdrawn ? 1 : 0)
        .Bind(2, participant)
        .Run();
    return withdrawn ? "Účastník vyřazen z výsledků." : "Účastník vrácen do výsledků.";
  };
  return ChangeIfCurrent(participant, basedOn, session, now, setWithdrawn);
}

std::int64_t OfficeStore::AddImportedRoute(const std::string& tokenHash, const std::string& text,
                                           std::int64_t bonus, const std::string& from,
                                           std::int64_t session, std::int64_t now) {
  const std::lock_guard lock(mutex_);
  Transaction transaction(db_);
  // The participant comes first because the version and the history line need its id. All three
  // rows share one commit, since a participant without a version would be missing from
  // Participants.
  db_.Prepare("INSERT INTO participants (token_hash, created, bonus) VALUES (?, ?, ?)")
      .BindBlob(1, tokenHash)
      .Bind(2, now)
      .Bind(3, bonus)
      .Run();
  const std::int64_t participant = db_.LastInsertId();
  // The first version of the route, with an empty e-mail and the office as its sender.
  AddVersion(db_, participant, 1, text, "", {kOfficeSender, now});
  // A bonus of 0 is left out of the line; 15 adds ", bonifikace 15" after the file's name.
  Record(participant, session, now,
         "Trasa nahrána ze souboru " + from +
             (bonus != 0 ? ", bonifikace " + std::to_string(bonus) : std::string()) + ".");
  transaction.Commit();
  return participant;
}

void OfficeStore::Publish(const Publication& publication, std::int64_t session) {
  const std::lock_guard lock(mutex_);
  Transaction transaction(db_);
  // Each publishing adds a row and earlier ones are kept. The page and its JSON sit in one row, so
  // readers get both from the same publishing.
  db_.Prepare("INSERT INTO publications (session, at, page, standings) VALUES (?, ?, ?, ?)")
      .Bind(1, session)
      .Bind(2, publication.At)
      .BindBlob(3, publication.Page)
      .BindBlob(4, publication.Standings)
      .Run();
  transaction.Commit();
}

std::optional<Publication> OfficeStore::LastPublication() {
  const std::lock_guard lock(mutex_);
  // The latest is chosen by id, not by time, so a server clock set back does not bring an older
  // page forward.
  Statement select =
      db_.Prepare("SELECT at, page, standings FROM publications ORDER BY id DESC LIMIT 1");
  if (!select.Step()) return std::nullopt;
  Publication publication{select.Integer(0), select.Text(1), select.Text(2)};
  select.Reset();
  return publication;
}

}  // namespace rally::web
