/*
 * Replays a read route on a fresh Participant, which works out the counted kilometres and the
 * points. Each pass of the ride loop steps the legs, closes the ride and copies its figures; the
 * totals and the report text follow the last ride.
 */
#include "rally/scoring/score_route.h"

#include <stdexcept>

#include "rally/scoring/participant.h"
#include "rally/scoring/ride_report.h"

namespace rally::scoring {

// A route the reader lets through is one the model takes.
static_assert(routes::kMaxRouteLegs == kMaxLegs);

ScoredParticipant ScoreRoute(const routes::ParticipantRoute& route, const StationTable& map) {
  Participant participant(map, route.StartStation);
  ScoredParticipant scored;
  scored.Name = route.Name;
  scored.StartStation = route.StartStation;
  for (const routes::RouteRide& ride : route.Rides) {
    for (const Direction direction : ride.Directions) {
      // The reader found each link in the map; the model must take it.
      if (participant.StepAlong(direction) != StepResult::LegAdded)
        throw std::logic_error("a leg of a read route was refused");
    }
    // A ride with no directions is answered NothingToClose at the start or Reclassed after an
    // earlier ride, and either answer throws.
    if (participant.CloseRide(ClassOf(ride.Train)) != CloseResult::Closed)
      throw std::logic_error("a ride of a read route has no leg");
    const RideFigures figures = participant.LastClosedRide();
    scored.Rides.push_back(
        {ride.Train, ride.Stations, figures.Km, figures.CountedKm, figures.Points});
  }
  // Set before Totals, which adds it into Total.
  participant.SetBonus(route.Bonus);
  const ParticipantTotals totals = participant.Totals();
  scored.Km = totals.Km;
  scored.CountedKm = totals.CountedKm;
  scored.Points = totals.Points;
  scored.Bonus = totals.Bonus;
  scored.Total = totals.Total;
  scored.RideReport = RideReportText(participant);
  return scored;
}

}  // namespace rally::scoring
