// What the office keeps in the rally's database beside the submissions: its
// sessions, each participant's bonus and withdrawal, every change it made,
// and the standings it published. A connection of its own to the database
// made by RallyStore; each call is one transaction, committed durably.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "programs/rallyweb/store/sqlite.h"

namespace rally::web {

// One participant's record as the office sees it.
struct ParticipantRecord {
  std::int64_t Id = 0;
  std::int64_t Revision = 0;  // grows with every change of the record
  std::int64_t Version = 0;   // of the route
  std::string Text;
  std::string Email;
  std::int64_t SentAt = 0;  // of the route's current version
  std::int64_t Bonus = 0;
  bool Withdrawn = false;
};

struct VersionRecord {
  std::int64_t Number = 0;
  std::string Text;
  std::int64_t At = 0;
  std::string From;  // the sender's address, or kOfficeSender
};

// A change the office made, with the session that made it.
struct ChangeRecord {
  std::int64_t At = 0;
  std::int64_t Session = 0;
  std::string What;  // Czech: "Bonifikace 0 → 15."
};

struct Publication {
  std::int64_t At = 0;
  std::string Page;       // the standings' page, whole
  std::string Standings;  // GET /api/standings's JSON
};

enum class SaveResult { Saved, Stale, Unknown };

class OfficeStore {
 public:
  // A route version the office wrote carries this instead of an address.
  static constexpr const char* kOfficeSender = "kancelář";

  // Opens the database of a rally; RallyStore has brought its schema up to date.
  explicit OfficeStore(const std::string& path);

  std::string PasswordHash();
  // The new hash, every session ended: whoever knew the old password is out.
  void ChangePassword(const std::string& hash, std::int64_t now);

  std::int64_t StartSession(const std::string& tokenHash, const std::string& address,
                            std::int64_t now);
  // The session of a token's hash if it is open and has seen a request
  // within `idleLimit` seconds (else it ends); its last request becomes `now`.
  std::optional<std::int64_t> LiveSession(const std::string& tokenHash, std::int64_t now,
                                          std::int64_t idleLimit);
  void EndSession(std::int64_t session, std::int64_t now);

  std::vector<ParticipantRecord> Participants();
  std::optional<ParticipantRecord> Participant(std::int64_t id);
  std::vector<VersionRecord> Versions(std::int64_t participant);
  std::vector<ChangeRecord> Changes(std::int64_t participant);

  // Each change applies only when the record is still at `basedOn`.
  SaveResult SaveRoute(std::int64_t participant, std::int64_t basedOn, const std::string& text,
                       const std::string& email, std::int64_t session, std::int64_t now);
  SaveResult SetBonus(std::int64_t participant, std::int64_t basedOn, std::int64_t bonus,
                      std::int64_t session, std::int64_t now);
  SaveResult SetWithdrawn(std::int64_t participant, std::int64_t basedOn, bool withdrawn,
                          std::int64_t session, std::int64_t now);

  // A new participant whose route came by post or e-mail, with the office's
  // bonus, in one transaction; `from` names the file in the history.
  std::int64_t AddImportedRoute(const std::string& tokenHash, const std::string& text,
                                std::int64_t bonus, const std::string& from, std::int64_t session,
                                std::int64_t now);

  void Publish(const Publication& publication, std::int64_t session);
  std::optional<Publication> LastPublication();

 private:
  // Makes a change to the participant's rows; gives the line for the office's
  // history, or nothing when the record already is as asked.
  using ParticipantChange = std::function<std::optional<std::string>(const ParticipantRecord&)>;

  // The change, in one transaction, when the participant's record is still
  // the revision the office's form was based on.
  SaveResult ChangeIfCurrent(std::int64_t participant, std::int64_t basedOn, std::int64_t session,
                             std::int64_t now, const ParticipantChange& change);
  std::optional<ParticipantRecord> ParticipantLocked(std::int64_t id);
  void Record(std::int64_t participant, std::int64_t session, std::int64_t now,
              const std::string& what);

  std::mutex mutex_;
  Database db_;
};

}  // namespace rally::web
