/*
 * Grows and shrinks the open ride, which is the tail of the shared leg vector beyond
 * ClosedLegCount. A step appends a leg, adds its km to the two open-ride sums and repaints the
 * row; undo and cancel take legs and sums back together but stop at the closed legs. Vector, sums,
 * current station and screen row must change together, since the next step builds on them.
 */
#include "scorer/route_entry.h"

#include "common/kamenicky.h"
#include "common/numbers.h"
#include "scorer/scorer_text.h"

namespace rally::scorer {

namespace {

constexpr int kFirstNameColumn = 1;
constexpr int kSecondNameColumn = 26;
constexpr int kKmColumn = 53;
constexpr int kCancelledCursorColumn = 63;
constexpr std::size_t kCancelledRowBlanks = 55;

void WriteOpenRideKm(Scorer& scorer) {
  scorer.Screen.CursorToColumn(kKmColumn);
  scorer.Screen.Write(KmText(scorer.Participant.OpenRideKm, scorer.Participant.OpenRideCountedKm));
}

}  // namespace

void StepAlong(Scorer& scorer, std::size_t direction) {
  ParticipantState& p = scorer.Participant;
  const StationLink& link = scorer.Stations.Records[p.CurrentStation].Link(direction);
  if (link.DistanceKm == 0) return;
  // Station 0 and numbers beyond the table are no stations to travel to.
  if (link.Neighbour == 0 || !scorer.Stations.Holds(link.Neighbour)) return;
  // Checked after the dead directions, so that a step leading nowhere stays silent even when the
  // table is full.
  if (scorer.Legs.size() == kMaxLegs) {
    scorer.Screen.Bell();
    return;
  }

  console::Console& screen = scorer.Screen;
  if (scorer.OpenRideEmpty()) {
    screen.CursorToColumn(kFirstNameColumn);
    screen.Write(PaddedName(scorer.Stations, p.CurrentStation));
    screen.Write("  -  "_kam);
  } else {
    screen.CursorToColumn(kSecondNameColumn);
  }
  screen.Write(PaddedName(scorer.Stations, link.Neighbour));

  Leg leg;
  leg.FromStation = p.CurrentStation;
  leg.ToStation = link.Neighbour;
  leg.Km = link.DistanceKm;
  scorer.Legs.push_back(leg);
  // The leg has to be in the vector already, because IsRepeatedLeg leaves out the last entry.
  const bool repeated = IsRepeatedLeg(scorer, leg.FromStation, leg.ToStation);
  scorer.Legs.back().CountedKm = repeated ? 0 : leg.Km;

  p.OpenRideKm += leg.Km;
  p.OpenRideCountedKm += scorer.Legs.back().CountedKm;
  p.CurrentStation = link.Neighbour;
  WriteOpenRideKm(scorer);
  p.JustClosed = false;
}

bool IsRepeatedLeg(const Scorer& scorer, std::uint16_t a, std::uint16_t b) {
  if (scorer.Legs.empty()) return false;
  // The last entry is left out, or a new leg would match itself.
  for (std::size_t k = 0; k + 1 < scorer.Legs.size(); ++k) {
    const Leg& leg = scorer.Legs[k];
    if ((leg.FromStation == a && leg.ToStation == b) ||
        (leg.FromStation == b && leg.ToStation == a))
      return true;
  }
  return false;
}

void UndoLeg(Scorer& scorer) {
  if (scorer.OpenRideEmpty()) return;
  ParticipantState& p = scorer.Participant;
  const Leg leg = scorer.Legs.back();
  p.OpenRideKm -= leg.Km;
  // Taking off the stored value is enough: a repeated leg of 20 km gives back 20 and 0.
  p.OpenRideCountedKm -= leg.CountedKm;
  scorer.Screen.CursorToColumn(kSecondNameColumn);
  scorer.Screen.Write(PaddedName(scorer.Stations, leg.FromStation));
  WriteOpenRideKm(scorer);
  p.CurrentStation = leg.FromStation;
  scorer.Legs.pop_back();
}

void CancelOpenRide(Scorer& scorer) {
  if (scorer.OpenRideEmpty()) return;
  ParticipantState& p = scorer.Participant;
  scorer.Legs.resize(p.ClosedLegCount);
  p.OpenRideKm = 0;
  p.OpenRideCountedKm = 0;
  scorer.Screen.CursorToColumn(kFirstNameColumn);
  // The 20-column name and 55 blanks cover columns 1 to 75, wiping the second name and the km.
  scorer.Screen.Write(PaddedName(scorer.Stations, p.CurrentStation) + Spaces(kCancelledRowBlanks));
  scorer.Screen.CursorToColumn(kCancelledCursorColumn);
}

}  // namespace rally::scorer
