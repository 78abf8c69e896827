/*
 * Joins the edge cases and the random ones into one list, built on first use, and replays scripts
 * through the model.
 */
#include "testing/scoring_model/test_cases.h"

#include "testing/scoring_model/case_building.h"

namespace rally::model {

const std::vector<MapCase>& AllCases() {
  static const std::vector<MapCase> cases = [] {
    std::vector<MapCase> all = EdgeCases();
    for (MapCase& c : RandomCases()) all.push_back(std::move(c));
    return all;
  }();
  return cases;
}

// The model returned refers to the case's map, so the case must outlive it.
RulesModel Replay(const MapCase& mapCase, const ParticipantScript& participant) {
  RulesModel model(mapCase.Map, participant.Start);
  for (const Action& action : participant.Actions) Apply(model, action);
  return model;
}

}  // namespace rally::model
