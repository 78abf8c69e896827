// Every participant's route scored on the map in use and on a new one, as
// the office sees it before and after replacing the map: whose total
// changes, whose route no longer fits it (and why), whose route fits it now.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "programs/rallyweb/office/office_store.h"
#include "programs/rallyweb/scoring/rally_map.h"

namespace rally::web {

struct TotalChange {
  std::int64_t Participant = 0;
  std::string Name;
  std::int64_t Before = 0;
  std::int64_t After = 0;
};

struct BrokenRoute {
  std::int64_t Participant = 0;
  std::string Name;
  std::string Reason;  // the first error on the new map: "řádek 3, sloupec 12: ..."
};

struct Rescoring {
  std::size_t Routes = 0;
  std::vector<TotalChange> Changed;  // sound on both maps, another total
  std::vector<BrokenRoute> Broken;   // sound before, with errors now
  std::vector<TotalChange> Mended;   // with errors before, sound now (Before 0)
};

// Withdrawn participants too: a withdrawal can be undone.
Rescoring RescoreRecords(const std::vector<ParticipantRecord>& records, const RallyMap& before,
                         const RallyMap& after);

}  // namespace rally::web
