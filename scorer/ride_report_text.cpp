/*
 * Makes the report in one pass over the legs, in travel order. Each leg adds to a Ride, and the
 * leg marked RideEnd turns that Ride into a line and lets the next leg start a fresh one. The
 * closing totals come from the participant's state rather than from the sums made here.
 */
#include <string_view>

#include "common/kamenicky.h"
#include "common/numbers.h"
#include "scorer/ride_report.h"
#include "scorer/scorer_text.h"

namespace rally::scorer {

namespace {

constexpr std::size_t kRideTextWidth = 45;
constexpr std::size_t kViaTextMax = 255;
constexpr std::size_t kPointsWidth = 5;
constexpr std::size_t kTotalsIndent = 46;
constexpr std::string_view kLineEnd = "\r\n";

// What has been gathered of the ride so far; the last station and the class label are taken from
// the leg that ends it.
struct Ride {
  std::uint16_t FirstStation = 0;
  std::string ViaText;
  std::uint32_t Km = 0;
  std::uint32_t CountedKm = 0;
  std::uint32_t Points = 0;
};

// Stations without an abbreviation leave no trace, not even a separator. Once the text is at its
// limit, further calls append and are cut back to the same 255 characters.
void AddVia(std::string& via, std::string_view abbreviation) {
  if (abbreviation.empty()) return;
  if (!via.empty()) via.append(" - "_kam);
  via.append(abbreviation);
  if (via.size() > kViaTextMax) via.resize(kViaTextMax);
}

void AppendRideLine(std::string& out, const StationTable& stations, const Ride& ride,
                    const Leg& lastLeg) {
  std::string text(stations.Records[ride.FirstStation].Name());
  text.append(" - "_kam);
  // A ride with nothing to show between its ends gets one dash, not two.
  if (!ride.ViaText.empty()) text.append(ride.ViaText).append(" - "_kam);
  text.append(stations.Records[lastLeg.ToStation].Name());
  out.append(PaddedRight(text, kRideTextWidth));
  out.append(" ").append(lastLeg.ClassLabel).append(" ");
  out.append(KmText(ride.Km, ride.CountedKm));
  out.append(RightAligned(ride.Points, kPointsWidth));
  out.append(" b."_kam).append(kLineEnd);
}

}  // namespace

std::string RideReportText(const Scorer& scorer) {
  std::string out;
  Ride ride;
  bool rideStarted = false;
  for (const Leg& leg : scorer.Legs) {
    if (!rideStarted) {
      ride = Ride{};
      ride.FirstStation = leg.FromStation;
      rideStarted = true;
    } else {
      // A later leg starts where the ride passed through, so its first station is a via station.
      // The ride's final station is never added here.
      AddVia(ride.ViaText, scorer.Stations.Records[leg.FromStation].Abbreviation());
    }
    ride.Km += leg.Km;
    ride.CountedKm += leg.CountedKm;
    ride.Points += leg.Points;
    // Legs after the last RideEnd would be summed but never written.
    if (leg.RideEnd) {
      AppendRideLine(out, scorer.Stations, ride, leg);
      rideStarted = false;
    }
  }
  const ParticipantState& p = scorer.Participant;
  out.append(kLineEnd);
  out.append(Spaces(kTotalsIndent)).append("Celkem km: "_kam);
  out.append(
      KmText(static_cast<std::uint32_t>(p.TotalKm), static_cast<std::uint32_t>(p.TotalCountedKm)));
  out.append(kLineEnd);
  out.append(Spaces(kTotalsIndent)).append("Celkem bodů: "_kam);
  // The points stand without the bonus, so they can differ from the sum ShowTotals puts on the
  // screen.
  out.append(RightAligned(p.TotalPoints, kPointsWidth)).append(" b."_kam).append(kLineEnd);
  out.append(kLineEnd);
  return out;
}

}  // namespace rally::scorer
