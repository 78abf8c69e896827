// Every participant's current route: the last version of each.
#pragma once

#include <vector>

#include "programs/rallyweb/store/rally_store.h"
#include "programs/rallyweb/store/sqlite.h"

namespace rally::web {

// By participant, in the order they came; within the caller's transaction.
std::vector<StoredRoute> CurrentRoutes(Database& db);

}  // namespace rally::web
