// The routes that every front end is driven through: a few written for the
// edges of the rules, then seeded random ones on the sample map and on small
// generated maps. Each is a script of the referee's actions, with the keys
// that karot takes for each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rally/map/map_file.h"
#include "testing/scoring_model/rules_model.h"

namespace rally::model {

enum class ActionKind { Step, Undo, Cancel, Close, Noise };

struct Action {
  ActionKind Kind = ActionKind::Noise;
  int Value = 0;     // the slot of a step, the class of a closing
  std::string Keys;  // what the terminal sends for it
};

struct ParticipantScript {
  std::uint16_t Start = 1;
  std::vector<Action> Actions;
  bool Finished = true;  // V and a bonus; else F10 drops the participant
  std::int64_t Bonus = 0;
};

struct MapCase {
  std::string Name;
  StationTable Map;  // as karot loads it: 500 stations at least
  std::vector<ParticipantScript> Participants;
};

// Built once; the same on every call.
const std::vector<MapCase>& AllCases();

// The model after the participant's actions.
RulesModel Replay(const MapCase& mapCase, const ParticipantScript& participant);

// A finished participant as a route file gives it: the rides' stations with
// their final classes, each step by the first direction (north first) that
// leads there, as route files are read. Left out when the route cannot be
// written so: a ride through a station beyond the map's count, or one that
// begins where a dropped ride got to rather than where the previous ended.
struct WrittenRoute {
  std::size_t Number = 0;  // the participant's, from 1: named P1, P2, ...
  std::string Text;        // UTF-8, without a bonus line
  std::int64_t Bonus = 0;
  RulesModel Scored;
};
std::vector<WrittenRoute> WrittenRoutes(const MapCase& mapCase);

}  // namespace rally::model
