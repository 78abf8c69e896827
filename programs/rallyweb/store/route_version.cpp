/*
 * Inserts one row and leaves both the transaction and the choice of number to the caller; a number
 * the participant already has breaks the table's UNIQUE rule and throws.
 */
#include "programs/rallyweb/store/route_version.h"

namespace rally::web {

void AddVersion(Database& db, std::int64_t participant, std::int64_t number,
                const std::string& text, const std::string& email, const Sender& sender) {
  db.Prepare(
        "INSERT INTO versions (participant, number, text, email, sent_at, sent_from) "
        "VALUES (?, ?, ?, ?, ?, ?)")
      .Bind(1, participant)
      .Bind(2, number)
      .Bind(3, text)
      .Bind(4, email)
      .Bind(5, sender.At)
      .Bind(6, sender.Address)
      .Run();
}

}  // namespace rally::web
