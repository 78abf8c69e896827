// One participant's route through the map and its score: the rules of the
// rally, with no screen and no files. A front end turns its input (karot's
// keys, a route file) into the operations below and shows what each one
// answers; the same operations give the same points and the same ride
// report, whichever front end calls them.
//
// The route is a stack of legs, each one move from a station to its
// neighbour. The legs since the last closed ride are the open ride; closing
// it with a train class makes it a ride and pays its counted km times the
// class's points per km. A stretch (a pair of stations, either way round) that
// the participant has travelled before counts 0 km. Right after a closing
// another class re-classes that ride; the next step fixes it.
//
//   scoring::Participant p(stations, 1);       // start at station 1
//   p.StepAlong(Direction::East);              // StepResult::LegAdded
//   p.CloseRide(scoring::kStoppingTrain);      // CloseResult::Closed
//   p.CloseRide(scoring::kSemiFastTrain);      // CloseResult::Reclassed
//   p.SetBonus(20);
//   p.Totals().Total;                          // points + bonus
//   scoring::RideReportText(p);                // rally/scoring/ride_report.h
//
// Sums are wide: they never wrap around, however long the route.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "rally/map/map_file.h"
#include "rally/scoring/train_kind.h"

namespace rally::scoring {

// The leg table holds no more legs than this.
inline constexpr std::size_t kMaxLegs = 250;

// The station table a participant is scored on holds this many stations
// (or a larger map whole).
inline constexpr std::size_t kScorerCapacity = 500;

// One move from a station to its neighbour.
struct Leg {
  std::uint16_t FromStation = 0;
  std::uint16_t ToStation = 0;
  std::uint8_t Km = 0;
  std::uint8_t CountedKm = 0;   // 0 when the pair was travelled before
  std::string_view ClassLabel;  // set when its ride is closed
  std::uint32_t Points = 0;     // counted km times the multiplier, set then too
  bool RideEnd = false;         // the last leg of a closed ride
};

// What a step along a link did.
enum class StepResult {
  LegAdded,
  NoLink,     // the direction has no link (0 km)
  NoStation,  // the link leads to station 0 or beyond the table
  LegLimit,   // the leg table is full: kMaxLegs legs
};

// What a class did.
enum class CloseResult {
  NothingToClose,  // the open ride is empty and no ride was just closed
  Closed,          // the open ride became a ride of that class
  Reclassed,       // the ride just closed took that class instead
};

// A closed ride as its ride line shows it.
struct RideFigures {
  std::uint16_t FirstStation = 0;  // the from station of its first leg
  std::uint16_t LastStation = 0;   // the to station of its last leg
  std::uint32_t Km = 0;
  std::uint32_t CountedKm = 0;
  std::int64_t Points = 0;  // counted km times the multiplier
  TrainClass Class{};
};

// The participant's figures at the end. Points are those of the closed
// rides; the bonus counts only in the total.
struct ParticipantTotals {
  std::int64_t Km = 0;
  std::int64_t CountedKm = 0;
  std::int64_t Points = 0;
  std::int64_t Bonus = 0;
  std::int64_t Total = 0;  // points + bonus
};

class Participant {
 public:
  // Starts at `start`, a station of the table (1 to its capacity; numbers
  // beyond the map's count are empty stations). Throws std::out_of_range for
  // 0 or a number beyond the table. The table must outlive the participant.
  Participant(const StationTable& stations, std::uint16_t start);
  // A temporary table would be gone before the first step.
  Participant(StationTable&&, std::uint16_t) = delete;

  // Follows the current station's link in the direction and appends a leg
  // to the open ride. Anything but LegAdded
  // changes nothing at all (a just-closed ride stays open to re-classing).
  StepResult StepAlong(Direction direction);

  // Takes back the last leg of the open ride: the route returns to its from
  // station. False, and nothing changes, when the open ride is empty (so a
  // closed ride is never reached).
  bool UndoLeg();

  // Drops every leg of the open ride; the route stays at the station
  // reached, where the next ride begins. False when the open ride is empty.
  bool CancelOpenRide();

  // Closes the open ride with the class, or, right after a closing (no step
  // since), re-classes the ride just closed. LastClosedRide() then gives
  // the ride's figures.
  CloseResult CloseRide(const TrainClass& trainClass);

  // Whether the participant may be finished: every leg in a closed ride and
  // at least one leg.
  bool CanFinish() const { return OpenRideEmpty() && !legs_.empty(); }

  // The bonus of the totals (0 until set).
  void SetBonus(std::int64_t bonus) { bonus_ = bonus; }

  const StationTable& Stations() const { return *stations_; }
  std::uint16_t StartStation() const { return startStation_; }
  std::uint16_t CurrentStation() const { return currentStation_; }

  // The leg table: closed rides' legs first, then the open ride's.
  const std::vector<Leg>& Legs() const { return legs_; }
  bool OpenRideEmpty() const { return legs_.size() == closedLegCount_; }
  std::size_t OpenRideLegCount() const { return legs_.size() - closedLegCount_; }
  std::uint32_t OpenRideKm() const { return openRideKm_; }
  std::uint32_t OpenRideCountedKm() const { return openRideCountedKm_; }

  // Whether a class now re-classes the latest ride: on from a closing until
  // the next leg is added.
  bool JustClosed() const { return justClosed_; }
  std::size_t ClosedRideCount() const { return closedRideCount_; }
  // The latest closed ride, with its class as it stands. Throws
  // std::logic_error before the first closing.
  RideFigures LastClosedRide() const;

  // Points of the closed rides, without the bonus.
  std::int64_t TotalPoints() const { return totalPoints_; }
  ParticipantTotals Totals() const;

 private:
  void LabelLegs(std::size_t first, std::size_t end, const TrainClass& trainClass);
  bool IsRepeatedLeg(std::uint16_t a, std::uint16_t b) const;

  const StationTable* stations_;
  std::uint16_t startStation_;
  std::uint16_t currentStation_;
  std::vector<Leg> legs_;
  std::size_t closedLegCount_ = 0;
  std::size_t previousClosedLegCount_ = 0;  // where the latest closed ride begins
  std::size_t closedRideCount_ = 0;
  std::uint32_t openRideKm_ = 0;
  std::uint32_t openRideCountedKm_ = 0;
  std::uint32_t lastRideKm_ = 0;
  std::uint32_t lastRideCountedKm_ = 0;
  TrainClass lastClass_{};
  std::int64_t totalKm_ = 0;
  std::int64_t totalCountedKm_ = 0;
  std::int64_t totalPoints_ = 0;
  std::int64_t bonus_ = 0;
  bool justClosed_ = false;
};

}  // namespace rally::scoring
