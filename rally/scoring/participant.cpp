/*
 * Keeps a participant's legs and running sums in step as legs are added, taken back, dropped or
 * closed into rides. legs_ is one sequence split at closedLegCount_, with closed rides before it
 * and the open ride after it. StepAlong feeds the open ride's sums; CloseRide moves them into the
 * totals and keeps a copy for re-classing. justClosed_ links the two: a closing sets it and the
 * next added leg clears it.
 */
#include "rally/scoring/participant.h"

#include <stdexcept>

namespace rally::scoring {

Participant::Participant(const StationTable& stations, std::uint16_t start)
    : stations_(&stations), startStation_(start), currentStation_(start) {
  if (start == 0 || !stations.Holds(start)) throw std::out_of_range("no such starting station");
  legs_.reserve(kMaxLegs);
}

StepResult Participant::StepAlong(Direction direction) {
  const StationLink& link = stations_->Records[currentStation_].Link(direction);
  if (link.DistanceKm == 0) return StepResult::NoLink;
  // Station 0 and numbers beyond the table are no stations to travel to.
  if (link.Neighbour == 0 || !stations_->Holds(link.Neighbour)) return StepResult::NoStation;
  if (legs_.size() == kMaxLegs) return StepResult::LegLimit;

  Leg leg;
  leg.FromStation = currentStation_;
  leg.ToStation = link.Neighbour;
  leg.Km = link.DistanceKm;
  // Looked up before the push, or the leg would match itself. Going 1 to 2 and back over 20 km
  // counts 20, then 0.
  leg.CountedKm = IsRepeatedLeg(leg.FromStation, leg.ToStation) ? 0 : leg.Km;
  legs_.push_back(leg);
  openRideKm_ += leg.Km;
  openRideCountedKm_ += leg.CountedKm;
  currentStation_ = leg.ToStation;
  justClosed_ = false;
  return StepResult::LegAdded;
}

// Every leg so far counts, in closed rides and in the open one alike; legs
// taken back or dropped are gone from the table and no longer do.
bool Participant::IsRepeatedLeg(std::uint16_t a, std::uint16_t b) const {
  for (const Leg& leg : legs_) {
    if ((leg.FromStation == a && leg.ToStation == b) ||
        (leg.FromStation == b && leg.ToStation == a))
      return true;
  }
  return false;
}

bool Participant::UndoLeg() {
  if (OpenRideEmpty()) return false;
  // This refers into legs_, so the leg is read in full before the pop.
  const Leg& leg = legs_.back();
  openRideKm_ -= leg.Km;
  openRideCountedKm_ -= leg.CountedKm;
  currentStation_ = leg.FromStation;
  legs_.pop_back();
  return true;
}

bool Participant::CancelOpenRide() {
  if (OpenRideEmpty()) return false;
  legs_.resize(closedLegCount_);
  openRideKm_ = 0;
  openRideCountedKm_ = 0;
  return true;
}

void Participant::LabelLegs(std::size_t first, std::size_t end, const TrainClass& trainClass) {
  for (std::size_t k = first; k < end; ++k) {
    // The leg keeps only a view, so the label's characters must outlive it.
    legs_[k].ClassLabel = trainClass.Label;
    legs_[k].Points = legs_[k].CountedKm * trainClass.PointsPerKm;
  }
}

CloseResult Participant::CloseRide(const TrainClass& trainClass) {
  const std::int64_t m = trainClass.PointsPerKm;
  CloseResult result;
  if (justClosed_) {
    // justClosed_ means there are no open legs, since adding one clears it, so this range is
    // exactly the latest ride.
    LabelLegs(previousClosedLegCount_, closedLegCount_, trainClass);
    // Only the difference is paid: 30 counted km going from 2 to 3 points per km add 30, and going
    // back takes 30 off.
    totalPoints_ += (m - lastClass_.PointsPerKm) * lastRideCountedKm_;
    result = CloseResult::Reclassed;
  } else if (!OpenRideEmpty()) {
    LabelLegs(closedLegCount_, legs_.size(), trainClass);
    legs_.back().RideEnd = true;
    totalKm_ += openRideKm_;
    totalCountedKm_ += openRideCountedKm_;
    totalPoints_ += m * openRideCountedKm_;
    // The old boundary is saved before it moves: after rides of 2 and 3 legs the pair is 2 and 5,
    // and the latest ride is legs_[2] to legs_[4].
    previousClosedLegCount_ = closedLegCount_;
    closedLegCount_ = legs_.size();
    ++closedRideCount_;
    lastRideKm_ = openRideKm_;
    lastRideCountedKm_ = openRideCountedKm_;
    openRideKm_ = 0;
    openRideCountedKm_ = 0;
    result = CloseResult::Closed;
  } else {
    return CloseResult::NothingToClose;
  }
  lastClass_ = trainClass;
  justClosed_ = true;
  return result;
}

RideFigures Participant::LastClosedRide() const {
  if (closedRideCount_ == 0) throw std::logic_error("no ride closed yet");
  RideFigures ride;
  ride.FirstStation = legs_[previousClosedLegCount_].FromStation;
  ride.LastStation = legs_[closedLegCount_ - 1].ToStation;
  ride.Km = lastRideKm_;
  ride.CountedKm = lastRideCountedKm_;
  ride.Points = static_cast<std::int64_t>(lastClass_.PointsPerKm) * lastRideCountedKm_;
  ride.Class = lastClass_;
  return ride;
}

ParticipantTotals Participant::Totals() const {
  return {totalKm_, totalCountedKm_, totalPoints_, bonus_, totalPoints_ + bonus_};
}

}  // namespace rally::scoring
