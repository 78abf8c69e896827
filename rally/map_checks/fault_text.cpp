/*
 * Turns a list of map faults into Czech text, one line for each fault. FaultReport groups the
 * table's links by station pair once, then FaultLine words each fault: a missing station or an
 * unmet link is explained by the one link concerned, the other kinds by what both stations say of
 * each other.
 */
#include "rally/map_checks/fault_text.h"

#include <cmath>

#include "common/kamenicky.h"

namespace rally {

namespace {

// A number above StationCount has no record to read, so it stands without a name, as does a
// station whose name is empty.
std::string Station(const StationTable& table, std::uint16_t number) {
  std::string text = std::to_string(number);
  if (number <= table.StationCount) {
    const std::string name = KamenickyToUtf8(table.Records[number].Name());
    if (!name.empty()) text += " " + name;
  }
  return text;
}

std::string Slot(const MapLink& link) {
  return std::string(DirectionLabel(link.Direction)) + ", " + std::to_string(link.DistanceKm) +
         " km";
}

// "3 uvádí 7 na V, 12 km a na JV, 13 km" or "3 neuvádí 7".
std::string Side(const LinkPair* pair, std::uint16_t from, std::uint16_t to) {
  const std::string names = std::to_string(from) + " ";
  // No pair at all is treated like a pair without slots from this side: both give "neuvádí".
  const std::span<const MapLink> slots =
      pair == nullptr ? std::span<const MapLink>() : pair->From(from);
  if (slots.empty()) return names + "neuvádí " + std::to_string(to);
  std::string text = names + "uvádí " + std::to_string(to);
  for (std::size_t k = 0; k < slots.size(); ++k)
    text += (k == 0 ? " na " : " a na ") + Slot(slots[k]);
  return text;
}

std::string Sides(const LinkPairs& pairs, std::uint16_t a, std::uint16_t b) {
  // A station linked to itself has one side only; two halves would say the same thing twice.
  if (a == b) return std::to_string(a) + " uvádí samu sebe";
  const LinkPair* pair = pairs.Find(a, b);
  return Side(pair, a, b) + "; " + Side(pair, b, a);
}

std::string OneDecimal(double km) {
  // Rounding to whole tenths first lets a carry reach the kilometres: 2.96 becomes 30 tenths and
  // so "3,0". Expects a distance of zero or more.
  const long tenths = std::lround(km * 10);
  return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

}  // namespace

const char* FaultKindText(MapFaultKind kind) {
  switch (kind) {
    case MapFaultKind::NotMutual:
      return "spoj není vzájemný";
    case MapFaultKind::TwoDistances:
      return "spoj má dvě délky";
    case MapFaultKind::DirectionsDisagree:
      return "směry spoje nejsou opačné";
    case MapFaultKind::Unmet:
      return "spoj nesedí do mapy";
    case MapFaultKind::MissingStation:
      return "spoj do stanice, kterou mapa nemá";
  }
  // Reached by a value that none of the cases names.
  return "";
}

namespace {

std::string FaultLine(const MapFault& fault, const StationTable& table, const LinkPairs& pairs) {
  const std::string kind = FaultKindText(fault.Kind);
  switch (fault.Kind) {
    // The second station has no record, so its bare number is given with the slot that names it.
    case MapFaultKind::MissingStation:
      return Station(table, fault.First) + ": " + kind + " (" + std::to_string(fault.First) +
             " uvádí " + std::to_string(fault.Second) + " na " + Slot(fault.Link) + ")";
    case MapFaultKind::Unmet:
      return Station(table, fault.First) + " – " + Station(table, fault.Second) + ": " + kind +
             " (" + std::to_string(fault.Link.From) + " uvádí " + std::to_string(fault.Link.To) +
             " na " + Slot(fault.Link) + ", nakreslený konec je o " + OneDecimal(fault.MissKm) +
             " km jinde)";
    default:
      break;
  }
  const std::string stations = fault.First == fault.Second ? Station(table, fault.First)
                                                           : Station(table, fault.First) + " – " +
                                                                 Station(table, fault.Second);
  return stations + ": " + kind + " (" + Sides(pairs, fault.First, fault.Second) + ")";
}

}  // namespace

std::string FaultReport(const std::vector<MapFault>& faults, const StationTable& table) {
  if (faults.empty()) return {};
  // Must outlive the loop, since the pairs it hands out point into it.
  const LinkPairs pairs(CollectLinks(table));
  std::string report = "Chyby mapy (" + std::to_string(faults.size()) + "):\n";
  for (const MapFault& fault : faults) report += FaultLine(fault, table, pairs) + "\n";
  return report;
}

}  // namespace rally
