// Scoring a route read from a file with the rally's own rules: the route's
// legs are stepped and its rides closed on a participant of the scoring
// model, exactly as the referee's keys do in karot.
#pragma once

#include "rally/map/map_file.h"
#include "rally/routes/route_file.h"
#include "rally/scoring/scored_participant.h"

namespace rally::scoring {

// The map must be the one the route was read against.
ScoredParticipant ScoreRoute(const routes::ParticipantRoute& route, const StationTable& map);

}  // namespace rally::scoring
