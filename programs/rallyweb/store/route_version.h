// A route's new version as a row of the rally's versions table, whoever
// sent it: a participant or the office.
#pragma once

#include <cstdint>
#include <string>

#include "programs/rallyweb/store/rally_store.h"
#include "programs/rallyweb/store/sqlite.h"

namespace rally::web {

void AddVersion(Database& db, std::int64_t participant, std::int64_t number,
                const std::string& text, const std::string& email, const Sender& sender);

}  // namespace rally::web
