/*
 * Picks each participant's row with the highest version number in a single query; a participant
 * without versions does not appear.
 */
#include "programs/rallyweb/store/current_routes.h"

namespace rally::web {

std::vector<StoredRoute> CurrentRoutes(Database& db) {
  Statement select = db.Prepare(
      "SELECT v.participant, v.number, v.text, v.email, v.sent_at FROM versions v "
      "WHERE v.number = (SELECT MAX(number) FROM versions WHERE participant = v.participant) "
      "ORDER BY v.participant");
  std::vector<StoredRoute> routes;
  // The columns must keep the order of StoredRoute's fields.
  while (select.Step())
    routes.push_back(
        {select.Integer(0), select.Integer(1), select.Text(2), select.Text(3), select.Integer(4)});
  return routes;
}

}  // namespace rally::web
