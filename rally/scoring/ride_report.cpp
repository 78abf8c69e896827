/*
 * Turns a participant's leg table into the ride report: one line for each closed ride, then the
 * totals. RideReportText walks the legs in order, gathers them in a Ride, and writes it out at
 * each leg marked RideEnd, after which the next leg starts afresh. Legs of a ride still open never
 * reach that mark, so they print nothing, and the totals leave them out as well.
 */
#include "rally/scoring/ride_report.h"

#include <string_view>

#include "common/kamenicky.h"
#include "common/numbers.h"
#include "rally/scoring/km_text.h"

namespace rally::scoring {

namespace {

constexpr std::size_t kRideTextWidth = 45;
constexpr std::size_t kViaTextMax = 255;
constexpr std::size_t kPointsWidth = 5;
// The 45 characters of a ride's text and the blank after it, so the totals begin in the class
// label's column.
constexpr std::size_t kTotalsIndent = 46;
constexpr std::string_view kLineEnd = "\r\n";

struct Ride {
  std::uint16_t FirstStation = 0;
  std::string ViaText;
  std::uint32_t Km = 0;
  std::uint32_t CountedKm = 0;
  std::uint32_t Points = 0;
};

void AddVia(std::string& via, std::string_view abbreviation) {
  // Returning before the separator keeps a station without an abbreviation from leaving an empty
  // gap.
  if (abbreviation.empty()) return;
  if (!via.empty()) via.append(" - "_kam);
  via.append(abbreviation);
  if (via.size() > kViaTextMax) via.resize(kViaTextMax);
}

void AppendRideLine(std::string& out, const StationTable& stations, const Ride& ride,
                    const Leg& lastLeg) {
  std::string text(stations.Records[ride.FirstStation].Name());
  text.append(" - "_kam);
  if (!ride.ViaText.empty()) text.append(ride.ViaText).append(" - "_kam);
  text.append(stations.Records[lastLeg.ToStation].Name());
  out.append(PaddedRight(text, kRideTextWidth));
  // CloseRide gives each leg of a ride the same label, so the last leg speaks for the whole ride.
  out.append(" ").append(lastLeg.ClassLabel).append(" ");
  out.append(KmText(ride.Km, ride.CountedKm));
  out.append(RightAligned(ride.Points, kPointsWidth));
  out.append(" b."_kam).append(kLineEnd);
}

}  // namespace

std::string RideReportText(const Participant& participant) {
  const StationTable& stations = participant.Stations();
  std::string out;
  Ride ride;
  bool rideStarted = false;
  for (const Leg& leg : participant.Legs()) {
    if (!rideStarted) {
      ride = Ride{};
      ride.FirstStation = leg.FromStation;
      rideStarted = true;
    } else {
      // Each later leg starts at a station passed through: Praha to Úvaly to Český Brod to Lysá
      // adds Úvaly and Č.Brod.
      AddVia(ride.ViaText, stations.Records[leg.FromStation].Abbreviation());
    }
    ride.Km += leg.Km;
    ride.CountedKm += leg.CountedKm;
    ride.Points += leg.Points;
    if (leg.RideEnd) {
      AppendRideLine(out, stations, ride, leg);
      rideStarted = false;
    }
  }
  const ParticipantTotals totals = participant.Totals();
  out.append(kLineEnd);
  out.append(Spaces(kTotalsIndent)).append("Celkem km: "_kam);
  out.append(
      KmText(static_cast<std::uint32_t>(totals.Km), static_cast<std::uint32_t>(totals.CountedKm)));
  out.append(kLineEnd);
  out.append(Spaces(kTotalsIndent)).append("Celkem bodů: "_kam);
  out.append(RightAligned(totals.Points, kPointsWidth)).append(" b."_kam).append(kLineEnd);
  out.append(kLineEnd);
  return out;
}

}  // namespace rally::scoring
