/*
 * Keeps one list of legs, split by closed_: those before it belong to closed rides, those from it
 * on form the open ride. Step appends to the open part, Undo and Cancel shorten only that part,
 * and Close moves the border to the end. Rides() groups the closed legs again on each call, and
 * the sums, screen lines and report are all built from its result, so open legs never reach the
 * totals.
 */
#include "testing/scoring_model/rules_model.h"

#include <algorithm>
#include <array>

#include "common/kamenicky.h"

namespace rally::model {

namespace {

// Counts the legs of all rides together, not those of one ride.
constexpr std::size_t kLegLimit = 250;
constexpr std::size_t kScorerTable = 500;

// Pads but never cuts, so a number wider than its column pushes the rest of the line to the right.
std::string Right(std::int64_t value, std::size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
  return digits;
}

std::string Left(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// Cuts from the right: 250 legs of 255 km make 63750, which shows as 6375.
std::string FirstFourDigits(std::int64_t value) {
  return std::to_string(value).substr(0, 4);
}

}  // namespace

// Os, Sp, R: the slower the train, the more points a counted km.
constexpr std::array<const char*, 3> kLabels = {"Os", "Sp", "R "};
constexpr std::array<std::int64_t, 3> kPointsPerKm = {6, 5, 4};

std::string ClassLabel(int trainClass) {
  return kLabels.at(static_cast<std::size_t>(trainClass));
}

// The class must be set: -1, as on a leg of the open ride, turns into a huge index and at throws.
std::int64_t Multiplier(int trainClass) {
  return kPointsPerKm.at(static_cast<std::size_t>(trainClass));
}

// The result is always ten characters. Equal figures of 12 give "  12 km   "; 12 counted of 345
// gives "  12 (345)", and with 3456 the closing bracket is cut off. Equality is judged on the full
// values, before they are shortened to four digits.
std::string KmText(std::int64_t km, std::int64_t counted) {
  std::string text = FirstFourDigits(counted);
  text.insert(0, 4 - text.size(), ' ');
  if (km == counted) return text + " km   ";
  text += " (" + FirstFourDigits(km) + ")  ";
  return text.substr(0, 10);
}

std::string RulesModel::Name(std::uint16_t station) const {
  return std::string(map_.Records[station].Name());
}

std::string RulesModel::Abbreviation(std::uint16_t station) const {
  return std::string(map_.Records[station].Abbreviation());
}

// A refused step changes nothing, not even justClosed_, so the class of the last ride can still be
// changed after it.
bool RulesModel::Step(int slot) {
  const StationLink link = map_.Records[current_].Links[static_cast<std::size_t>(slot)];
  if (link.DistanceKm == 0) return false;
  // Neighbours are checked against the scorer's table, not the map's count, so on a map of 10
  // stations a link to number 12 is still followed.
  const std::size_t table = std::max(kScorerTable, map_.StationCount);
  if (link.Neighbour == 0 || link.Neighbour > table) return false;
  if (legs_.size() == kLegLimit) return false;
  ModelLeg leg{current_, link.Neighbour, link.DistanceKm, link.DistanceKm};
  // Searches closed rides as well as the open one. After a leg from 3 to 7, both 3 to 7 and 7 to 3
  // count 0 km, while Km keeps the distance. Legs undone or cancelled are gone from the list and
  // no longer block a pair.
  for (const ModelLeg& earlier : legs_) {
    const bool same = earlier.From == leg.From && earlier.To == leg.To;
    const bool reversed = earlier.From == leg.To && earlier.To == leg.From;
    if (same || reversed) leg.Counted = 0;
  }
  legs_.push_back(leg);
  current_ = leg.To;
  justClosed_ = false;
  return true;
}

// Stops at the border of the closed rides. It does not bring justClosed_ back: after a closing, a
// step and an undo, Close finds nothing to close.
bool RulesModel::Undo() {
  if (OpenEmpty()) return false;
  current_ = legs_.back().From;
  legs_.pop_back();
  return true;
}

bool RulesModel::Cancel() {
  if (OpenEmpty()) return false;
  // The current station is left alone, so the next ride begins where the cancelled one had got to.
  legs_.resize(closed_);
  return true;
}

// Straight after a closing this only restamps that ride: with previousClosed_ 3 and closed_ 5,
// legs 3 and 4 get the new class, and the borders stay. Otherwise it closes the open ride, if
// there is one.
bool RulesModel::Close(int trainClass) {
  if (justClosed_) {
    for (std::size_t k = previousClosed_; k < closed_; ++k) legs_[k].Class = trainClass;
    return true;
  }
  if (OpenEmpty()) return false;
  for (std::size_t k = closed_; k < legs_.size(); ++k) legs_[k].Class = trainClass;
  legs_.back().RideEnd = true;
  // The old border has to be saved before closed_ moves, or a change of class could not find where
  // the ride began.
  previousClosed_ = closed_;
  closed_ = legs_.size();
  justClosed_ = true;
  return true;
}

std::int64_t RulesModel::OpenKm() const {
  std::int64_t km = 0;
  for (std::size_t k = closed_; k < legs_.size(); ++k) km += legs_[k].Km;
  return km;
}

std::int64_t RulesModel::OpenCounted() const {
  std::int64_t km = 0;
  for (std::size_t k = closed_; k < legs_.size(); ++k) km += legs_[k].Counted;
  return km;
}

// A ride runs up to the leg marked RideEnd. Close marks the last leg before closed_, so the final
// ride is always complete. A ride of n legs lists n + 1 stations.
std::vector<ModelRide> RulesModel::Rides() const {
  std::vector<ModelRide> rides;
  bool inRide = false;
  for (std::size_t k = 0; k < closed_; ++k) {
    const ModelLeg& leg = legs_[k];
    if (!inRide) {
      rides.push_back(ModelRide{});
      rides.back().First = leg.From;
      rides.back().Stations.push_back(leg.From);
      inRide = true;
    }
    ModelRide& ride = rides.back();
    ride.Km += leg.Km;
    ride.Counted += leg.Counted;
    ride.Points += leg.Counted * Multiplier(leg.Class);
    ride.Stations.push_back(leg.To);
    if (leg.RideEnd) {
      ride.Last = leg.To;
      ride.Class = leg.Class;
      inRide = false;
    }
  }
  return rides;
}

std::int64_t RulesModel::Km() const {
  std::int64_t sum = 0;
  for (const ModelRide& ride : Rides()) sum += ride.Km;
  return sum;
}

std::int64_t RulesModel::Counted() const {
  std::int64_t sum = 0;
  for (const ModelRide& ride : Rides()) sum += ride.Counted;
  return sum;
}

std::int64_t RulesModel::Points() const {
  std::int64_t sum = 0;
  for (const ModelRide& ride : Rides()) sum += ride.Points;
  return sum;
}

std::vector<std::string> RulesModel::ScreenRideLines() const {
  std::vector<std::string> lines;
  const std::vector<ModelRide> rides = Rides();
  for (std::size_t k = 0; k < rides.size(); ++k) {
    const ModelRide& ride = rides[k];
    std::string line = Left(Name(ride.First), 20) + "  -  " + Left(Name(ride.Last), 20) + "   " +
                       ClassLabel(ride.Class) + "  " + KmText(ride.Km, ride.Counted) +
                       Right(ride.Points, 6);
    // The sum of all rides stands only on the last line; the others get blanks of the same width.
    line += k + 1 == rides.size() ? Right(Points(), 6) : std::string(6, ' ');
    lines.push_back(line);
  }
  return lines;
}

std::string RulesModel::ScreenTotalsLine(std::int64_t bonus) const {
  std::string km = std::to_string(Km());
  // The counted km come first and the ridden ones in brackets, such as 100 (120); equal sums are
  // shown once.
  if (Km() != Counted()) km = std::to_string(Counted()) + " (" + km + ")";
  return std::string(25, ' ') + "Celkem km: " + km + std::string(7, ' ') +
         std::string("Celkem bodů: "_kam) + std::to_string(Points() + bonus);
}

std::string RulesModel::ScreenOpenRideRow() const {
  if (OpenEmpty()) return "";
  // The first open leg sits at closed_, which exists only because the empty case has returned. The
  // seven blanks take the place of the class and its margins, so the km text lines up with that of
  // the ride lines.
  return Left(Name(legs_[closed_].From), 20) + "  -  " + Left(Name(current_), 20) +
         std::string(7, ' ') + KmText(OpenKm(), OpenCounted());
}

std::string RulesModel::ReportBytes() const {
  std::string out;
  for (const ModelRide& ride : Rides()) {
    std::string via;
    // Takes the stations between the first and the last, leaving out those without an
    // abbreviation: with Br and an empty one between A and D, the text is A - Br - D.
    for (std::size_t k = 1; k + 1 < ride.Stations.size(); ++k) {
      const std::string abbreviation = Abbreviation(ride.Stations[k]);
      if (abbreviation.empty()) continue;
      if (!via.empty()) via += " - ";
      via += abbreviation;
    }
    // Only the middle part is limited to 255 bytes; the end stations are added in full afterwards.
    if (via.size() > 255) via.resize(255);
    std::string text = Name(ride.First) + " - ";
    if (!via.empty()) text += via + " - ";
    text += Name(ride.Last);
    out += Left(text, 45) + " " + ClassLabel(ride.Class) + " " + KmText(ride.Km, ride.Counted) +
           Right(ride.Points, 5) + " b.\r\n";
  }
  out += "\r\n";
  out += std::string(46, ' ') + "Celkem km: " + KmText(Km(), Counted()) + "\r\n";
  out += std::string(46, ' ') + std::string("Celkem bodů: "_kam) + Right(Points(), 5) + " b.\r\n";
  out += "\r\n";
  return out;
}

}  // namespace rally::model
