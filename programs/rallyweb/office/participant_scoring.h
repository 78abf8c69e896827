// A participant's record scored as vysledky scores a route file: the route's
// text with the office's bonus as its Bonifikace line.
#pragma once

#include <string>

#include "programs/rallyweb/office/office_store.h"
#include "programs/rallyweb/scoring/route_check.h"

namespace rally::web {

// The route file of the record: its text, then "Bonifikace: N" when N is not 0.
std::string RouteFileText(const ParticipantRecord& record);

struct ScoredRecord {
  ParticipantRecord Record;
  RouteCheck Check;
};

ScoredRecord ScoreRecord(ParticipantRecord record, const RallyMap& map);

}  // namespace rally::web
