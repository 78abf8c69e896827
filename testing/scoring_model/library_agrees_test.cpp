// The scoring library against the model, action by action and at the end.
#include <gtest/gtest.h>

#include "rally/scoring/participant.h"
#include "rally/scoring/ride_report.h"
#include "testing/scoring_model/test_cases.h"

namespace rally::model {
namespace {

// The model's class numbers serve as indices here, so the library's table has to keep the model's
// order of Os, Sp, R. A number past the end of the table throws.
const scoring::TrainClass& ClassOf(int trainClass) {
  return scoring::kTrainClasses.at(static_cast<std::size_t>(trainClass));
}

// Whether the library acted, and what the model says it should have.
bool Act(scoring::Participant& p, RulesModel& model, const Action& action, bool& expected) {
  // Each action goes to the model first and then to the library, so the two histories stay
  // parallel and can be compared after it.
  switch (action.Kind) {
    case ActionKind::Step:
      expected = model.Step(action.Value);
      return p.StepAlong(kDirections.at(static_cast<std::size_t>(action.Value))) ==
             scoring::StepResult::LegAdded;
    case ActionKind::Undo:
      expected = model.Undo();
      return p.UndoLeg();
    case ActionKind::Cancel:
      expected = model.Cancel();
      return p.CancelOpenRide();
    case ActionKind::Close:
      expected = model.Close(action.Value);
      // A second closing straight after the first only changes the class, and the model answers
      // true for that, so any result but NothingToClose counts as having acted.
      return p.CloseRide(ClassOf(action.Value)) != scoring::CloseResult::NothingToClose;
    case ActionKind::Noise:
      break;
  }
  // Noise reaches neither side: both answers are false, and the states must still match.
  expected = false;
  return false;
}

// A failed ASSERT here leaves only this function; the caller has to look for the fatal failure
// itself.
void ExpectSameState(const scoring::Participant& p, const RulesModel& model) {
  EXPECT_EQ(p.CurrentStation(), model.Current());
  ASSERT_EQ(p.Legs().size(), model.Legs().size());
  EXPECT_EQ(p.OpenRideKm(), model.OpenKm());
  EXPECT_EQ(p.OpenRideCountedKm(), model.OpenCounted());
  EXPECT_EQ(p.JustClosed(), model.JustClosed());
  EXPECT_EQ(p.CanFinish(), model.CanFinish());
  EXPECT_EQ(p.TotalPoints(), model.Points());
  const std::vector<ModelRide> rides = model.Rides();
  ASSERT_EQ(p.ClosedRideCount(), rides.size());
  // With no ride closed, rides.back() would be undefined, so the last ride is compared only once
  // there is one.
  if (rides.empty()) return;
  const scoring::RideFigures last = p.LastClosedRide();
  EXPECT_EQ(last.FirstStation, rides.back().First);
  EXPECT_EQ(last.LastStation, rides.back().Last);
  EXPECT_EQ(last.Km, rides.back().Km);
  EXPECT_EQ(last.CountedKm, rides.back().Counted);
  EXPECT_EQ(last.Points, rides.back().Points);
  EXPECT_EQ(last.Class.Label, ClassLabel(rides.back().Class));
}

// Both lists are indexed up to the model's count, which relies on ExpectSameState having asserted
// equal leg counts after the last action.
void ExpectSameLegs(const scoring::Participant& p, const RulesModel& model) {
  for (std::size_t k = 0; k < model.Legs().size(); ++k) {
    SCOPED_TRACE("leg " + std::to_string(k + 1));
    const scoring::Leg& leg = p.Legs()[k];
    const ModelLeg& expected = model.Legs()[k];
    EXPECT_EQ(leg.FromStation, expected.From);
    EXPECT_EQ(leg.ToStation, expected.To);
    EXPECT_EQ(leg.Km, expected.Km);
    EXPECT_EQ(leg.CountedKm, expected.Counted);
    EXPECT_EQ(leg.RideEnd, expected.RideEnd);
    // A leg still in the open ride has class -1, for which ClassLabel and Multiplier would throw.
    if (expected.Class < 0) continue;
    EXPECT_EQ(leg.ClassLabel, ClassLabel(expected.Class));
    // Points follow the counted km, not the ridden ones: 12 counted km in Sp give 12 * 5 = 60, and
    // a repeated leg gives 0.
    EXPECT_EQ(leg.Points, expected.Counted * Multiplier(expected.Class));
  }
}

TEST(LibraryAgreesWithTheModel, OnEveryActionAndAtTheEnd) {
  for (const MapCase& mapCase : AllCases()) {
    for (std::size_t n = 0; n < mapCase.Participants.size(); ++n) {
      const ParticipantScript& script = mapCase.Participants[n];
      SCOPED_TRACE(mapCase.Name + ", participant " + std::to_string(n + 1));
      scoring::Participant p(mapCase.Map, script.Start);
      RulesModel model(mapCase.Map, script.Start);
      for (std::size_t k = 0; k < script.Actions.size(); ++k) {
        SCOPED_TRACE("action " + std::to_string(k + 1));
        bool expected = false;
        ASSERT_EQ(Act(p, model, script.Actions[k], expected), expected);
        ASSERT_NO_FATAL_FAILURE(ExpectSameState(p, model));
        // EXPECT failures do not stop a test by themselves. Going on after one would bury the
        // first difference under those that follow from it.
        if (::testing::Test::HasFailure()) return;
      }
      ExpectSameLegs(p, model);
      p.SetBonus(script.Bonus);
      const scoring::ParticipantTotals totals = p.Totals();
      EXPECT_EQ(totals.Km, model.Km());
      EXPECT_EQ(totals.CountedKm, model.Counted());
      EXPECT_EQ(totals.Points, model.Points());
      // The model knows no bonus, so it is added here; Points must stay without it even after
      // SetBonus.
      EXPECT_EQ(totals.Total, model.Points() + script.Bonus);
      // A dropped participant may still have an open ride, so the report is compared only for
      // finished ones.
      if (script.Finished) {
        EXPECT_EQ(scoring::RideReportText(p), model.ReportBytes());
      }
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace rally::model
