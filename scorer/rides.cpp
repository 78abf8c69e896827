/*
 * Closes or re-classes rides, draws their lines, and ends a participant with totals and report.
 * Two counts divide the legs: those up to PreviousClosedLegCount belong to earlier rides, those up
 * to ClosedLegCount include the latest closed ride, and the rest are open. CloseRide chooses
 * between a new close and a re-class, and both keep the totals, the counts and the screen in step.
 */
#include "scorer/rides.h"

#include <cstdint>
#include <limits>
#include <string>

#include "common/kamenicky.h"
#include "common/numbers.h"
#include "scorer/questions.h"
#include "scorer/ride_report.h"
#include "scorer/scorer_text.h"
#include "scorer/start_up.h"

namespace rally::scorer {

namespace {

// Must match the width of everything WriteRideLine puts before the total.
constexpr int kRunningTotalColumn = 69;
constexpr std::size_t kRunningTotalWidth = 6;
constexpr std::size_t kPointsWidth = 6;

// The figures of one line, gathered by the caller because a close and a re-class take them from
// different fields.
struct RideLine {
  std::string_view Label;
  std::uint16_t FirstStation;
  std::uint16_t LastStation;
  std::uint32_t Km;
  std::uint32_t CountedKm;
  std::int64_t Points;
  std::int64_t Total;
};

void WriteRideLine(Scorer& scorer, std::uint32_t multiplier, const RideLine& line) {
  console::Console& screen = scorer.Screen;
  screen.SetColours(15, RideBackground(scorer.Settings.ColourMode, multiplier));
  std::string text = PaddedName(scorer.Stations, line.FirstStation);
  text.append("  -  "_kam);
  text.append(PaddedName(scorer.Stations, line.LastStation));
  text.append(Spaces(3));
  text.append(line.Label);
  text.append(Spaces(2));
  text.append(KmText(line.Km, line.CountedKm));
  text.append(RightAligned(line.Points, kPointsWidth));
  text.append(RightAligned(line.Total, kRunningTotalWidth));
  screen.Write(text);
  screen.SetColours(7, 0);
  screen.LineEnd();
}

// `first` and `last` count legs from 1 and both are included, hence the k - 1. Points come from
// the counted km alone: 35 km at 6 give 210, a repeated stretch 0.
void LabelLegs(Scorer& scorer, std::size_t first, std::size_t last, const TrainClass& trainClass) {
  for (std::size_t k = first; k <= last; ++k) {
    Leg& leg = scorer.Legs[k - 1];
    leg.ClassLabel = trainClass.Label;
    leg.Points = leg.CountedKm * trainClass.Multiplier;
  }
}

// Replaces the class of the latest closed ride without touching its kilometres or leg counts.
void Reclass(Scorer& scorer, const TrainClass& trainClass) {
  ParticipantState& p = scorer.Participant;
  const std::uint32_t m = trainClass.Multiplier;
  LabelLegs(scorer, p.PreviousClosedLegCount + 1, p.ClosedLegCount, trainClass);
  // LastMultiplier must still be that of the old class here. For 35 counted km going from 6 to 5,
  // the total loses 210 and gains 175.
  p.TotalPoints -= static_cast<std::int64_t>(p.LastMultiplier) * p.LastRideCountedKm;
  p.TotalPoints += static_cast<std::int64_t>(m) * p.LastRideCountedKm;
  scorer.Screen.CursorToColumnAbove(1);
  // Used as an index from 0, PreviousClosedLegCount is the ride's first leg and ClosedLegCount - 1
  // its last.
  WriteRideLine(scorer, m,
                {trainClass.Label, scorer.Legs[p.PreviousClosedLegCount].FromStation,
                 scorer.Legs[p.ClosedLegCount - 1].ToStation, p.LastRideKm, p.LastRideCountedKm,
                 static_cast<std::int64_t>(m) * p.LastRideCountedKm, p.TotalPoints});
}

// Needs at least one open leg; CloseRide checks that before calling.
void CloseOpenRide(Scorer& scorer, const TrainClass& trainClass) {
  ParticipantState& p = scorer.Participant;
  const std::uint32_t m = trainClass.Multiplier;
  const std::size_t legCount = scorer.Legs.size();
  LabelLegs(scorer, p.ClosedLegCount + 1, legCount, trainClass);
  scorer.Legs.back().RideEnd = true;
  p.TotalKm += p.OpenRideKm;
  p.TotalCountedKm += p.OpenRideCountedKm;
  p.TotalPoints += static_cast<std::int64_t>(m) * p.OpenRideCountedKm;

  console::Console& screen = scorer.Screen;
  // ClosedLegCount does not yet include this ride, so 0 means that no ride line stands above.
  if (p.ClosedLegCount > 0) {
    // Only the latest ride line shows the running total.
    screen.CursorToColumnAbove(kRunningTotalColumn);
    screen.Write(Spaces(kRunningTotalWidth));
    screen.LineEnd();
  } else {
    screen.CursorToColumn(1);
  }
  // Read before ClosedLegCount moves on, while it is still the index of this ride's first leg.
  const std::uint16_t first = scorer.Legs[p.ClosedLegCount].FromStation;
  // The old end becomes the start of the range a re-class would relabel, so it is saved before it
  // is overwritten.
  p.PreviousClosedLegCount = p.ClosedLegCount;
  p.ClosedLegCount = legCount;
  WriteRideLine(
      scorer, m,
      {trainClass.Label, first, scorer.Legs.back().ToStation, p.OpenRideKm, p.OpenRideCountedKm,
       static_cast<std::int64_t>(m) * p.OpenRideCountedKm, p.TotalPoints});
  // Kept for a re-class, which needs these figures after the open ride's sums are back at 0.
  p.LastRideKm = p.OpenRideKm;
  p.LastRideCountedKm = p.OpenRideCountedKm;
  p.OpenRideKm = 0;
  p.OpenRideCountedKm = 0;
}

// The bonus is kept within 32 bits, so the shown sum cannot overflow.
std::int64_t AskBonus(console::Console& screen) {
  return AskWholeNumber(screen, "Bonifikace: "_kam, std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::max());
}

}  // namespace

void CloseRide(Scorer& scorer, const TrainClass& trainClass) {
  ParticipantState& p = scorer.Participant;
  // Tested first because a ride just closed leaves no open legs, and the call would otherwise do
  // nothing.
  if (p.JustClosed) {
    Reclass(scorer, trainClass);
  } else if (!scorer.OpenRideEmpty()) {
    CloseOpenRide(scorer, trainClass);
  } else {
    return;
  }
  // Set only after Reclass has used the previous value to take the old points off.
  p.LastMultiplier = trainClass.Multiplier;
  p.JustClosed = true;
}

void ShowTotals(Scorer& scorer) {
  // The report needs every leg to belong to a closed ride, so an open ride stops the whole ending,
  // as does a participant without legs.
  if (!scorer.OpenRideEmpty() || scorer.Legs.empty()) return;
  ParticipantState& p = scorer.Participant;
  console::Console& screen = scorer.Screen;
  screen.LineEnd();
  // Without the question the bonus is set to 0.
  p.Bonus = scorer.Settings.AskBonus ? AskBonus(screen) : 0;

  std::string line = Spaces(25);
  line.append("Celkem km: "_kam);
  // One figure is enough when no stretch was repeated; otherwise the counted km come first and all
  // km travelled follow in brackets.
  if (p.TotalKm == p.TotalCountedKm) {
    line.append(std::to_string(p.TotalKm));
  } else {
    line.append(std::to_string(p.TotalCountedKm)).append(" ("_kam);
    line.append(std::to_string(p.TotalKm)).append(")"_kam);
  }
  line.append(Spaces(7));
  line.append("Celkem bodů: "_kam);
  line.append(std::to_string(p.TotalPoints + p.Bonus));
  screen.Write(line);
  screen.LineEnd();
  screen.LineEnd();

  // The report is made from the current legs and totals, so it is written before StartParticipant
  // is called.
  WriteRideReport(scorer);
  StartParticipant(scorer);
}

}  // namespace rally::scorer
