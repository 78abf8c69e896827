/*
 * Scores each record on both maps and sorts it by what the replacement does to it.
 */
#include "programs/rallyweb/office_ops/map_rescoring.h"

#include "programs/rallyweb/office/participant_scoring.h"

namespace rally::web {

Rescoring RescoreRecords(const std::vector<ParticipantRecord>& records, const RallyMap& before,
                         const RallyMap& after) {
  Rescoring rescoring;
  rescoring.Routes = records.size();
  for (const ParticipantRecord& record : records) {
    const RouteCheck old = ScoreRecord(record, before).Check;
    const RouteCheck now = ScoreRecord(record, after).Check;
    // A route that yields no name on the new map is listed under the one read on the old.
    const std::string& name = now.Scored.Name.empty() ? old.Scored.Name : now.Scored.Name;
    // Routes with errors on both maps, or with the same total on both, are counted in Routes but
    // listed nowhere. A total going from 120 to 135 lands in Changed.
    if (old.Sound() && !now.Sound())
      rescoring.Broken.push_back({record.Id, name, now.Errors.front().TextWithoutFile()});
    else if (!old.Sound() && now.Sound())
      rescoring.Mended.push_back({record.Id, name, 0, now.Scored.Total});
    else if (now.Sound() && old.Scored.Total != now.Scored.Total)
      rescoring.Changed.push_back({record.Id, name, old.Scored.Total, now.Scored.Total});
  }
  return rescoring;
}

}  // namespace rally::web
