/*
 * Builds scripted referee actions and station tables for the test cases, and replays an action on
 * the model. An Action carries its keys as well as the kind and value that Apply goes by.
 */
#include "testing/scoring_model/case_building.h"

#include <algorithm>

#include "common/kamenicky.h"

namespace rally::model {

// Without keys, `slot` must be 0 to 7, as it indexes kDigitKeys.
Action Step(int slot, const char* keys) {
  return {ActionKind::Step, slot, keys ? keys : kDigitKeys[static_cast<std::size_t>(slot)]};
}
Action Undo(const char* keys) {
  return {ActionKind::Undo, 0, keys};
}
Action Cancel(const char* keys) {
  return {ActionKind::Cancel, 0, keys};
}
Action Close(int trainClass) {
  return {ActionKind::Close, trainClass, trainClass == kOs ? "z" : trainClass == kSp ? "x" : "c"};
}
std::vector<Action> Steps(int slot, std::size_t count) {
  return std::vector<Action>(count, Step(slot));
}
std::vector<Action> Join(std::initializer_list<std::vector<Action>> parts) {
  std::vector<Action> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Records has at least 501 entries, indexed by station number from 0, while StationCount keeps the
// map's own count: Table(6) has a record 480 but counts 6 stations.
StationTable Table(std::size_t count) {
  StationTable table;
  table.Records.assign(std::max(count, kScorerTable) + 1, StationRecord{});
  table.StationCount = count;
  return table;
}

void Name(StationTable& table, std::uint16_t station, std::string_view utf8,
          std::string_view abbreviation) {
  table.Records[station].SetName(Utf8ToKamenicky(utf8));
  table.Records[station].SetAbbreviation(Utf8ToKamenicky(abbreviation));
}

void OneWay(StationTable& table, std::uint16_t a, int slot, std::uint16_t b, std::uint8_t km) {
  table.Records[a].Links[static_cast<std::size_t>(slot)] = StationLink{b, km};
}

// The way back lies four slots further round the eight: east 2 gives west 6, and north-west 7
// gives 11 % 8 = 3, south-east.
void Both(StationTable& table, std::uint16_t a, int slot, std::uint16_t b, std::uint8_t km) {
  OneWay(table, a, slot, b, km);
  OneWay(table, b, (slot + 4) % 8, a, km);
}

void Apply(RulesModel& model, const Action& action) {
  switch (action.Kind) {
    case ActionKind::Step:
      model.Step(action.Value);
      break;
    case ActionKind::Undo:
      model.Undo();
      break;
    case ActionKind::Cancel:
      model.Cancel();
      break;
    case ActionKind::Close:
      model.Close(action.Value);
      break;
    // Noise is typed but must not change the score, so the model is left as it is.
    case ActionKind::Noise:
      break;
  }
}

}  // namespace rally::model
