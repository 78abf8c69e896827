/*
 * Scores a record by composing its route file in memory and giving it to the route check.
 */
#include "programs/rallyweb/office/participant_scoring.h"

namespace rally::web {

std::string RouteFileText(const ParticipantRecord& record) {
  std::string text = record.Text;
  if (record.Bonus == 0) return text;
  // Without the line break the bonus would run on from the route's last line.
  if (!text.empty() && text.back() != '\n') text += '\n';
  return text + "Bonifikace: " + std::to_string(record.Bonus) + "\n";
}

ScoredRecord ScoreRecord(ParticipantRecord record, const RallyMap& map) {
  RouteCheck check = CheckRoute(RouteFileText(record), map);
  return {std::move(record), std::move(check)};
}

}  // namespace rally::web
