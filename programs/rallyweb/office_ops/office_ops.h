// What the office's files and map handlers share beside the office itself:
// the map's store and the maps waiting for confirmation. Made once when the
// server starts; safe to use from every server thread.
#pragma once

#include "programs/rallyweb/office/office.h"
#include "programs/rallyweb/office_ops/map_candidates.h"
#include "programs/rallyweb/store/map_store.h"

namespace rally::web {

struct OfficeOps {
  Office& Desk;
  MapStore& Maps;
  MapCandidates Candidates{};
};

}  // namespace rally::web
