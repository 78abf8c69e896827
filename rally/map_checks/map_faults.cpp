/*
 * Gathers the faults of a map's links from three sources into one sorted list: the checker's
 * errors, the pairs whose directions clash, and the slots that name numbers above the station
 * count. The checker gives only two station numbers, so the grouped links in LinkPairs decide
 * which kind of fault it found. Both arguments must therefore describe the same map.
 */
#include "rally/map_checks/map_faults.h"

#include <algorithm>
#include <limits>
#include <set>
#include <tuple>
#include <utility>

#include "rally/map_checks/map_check.h"

namespace rally {

namespace {

bool NamesWithDistance(std::span<const MapLink> slots) {
  return std::any_of(slots.begin(), slots.end(),
                     [](const MapLink& link) { return link.DistanceKm != 0; });
}

// The checker names a pair; whether both ends give it a distance tells its
// two faults apart.
MapFaultKind CheckerFaultKind(const LinkPairs& pairs, const StationPair& pair) {
  // A station paired with itself comes only from the link pass, as the pair pass takes i < j.
  if (pair.First == pair.Second) return MapFaultKind::TwoDistances;
  const LinkPair* found = pairs.Find(pair.First, pair.Second);
  if (found != nullptr && NamesWithDistance(found->From(pair.First)) &&
      NamesWithDistance(found->From(pair.Second)))
    return MapFaultKind::TwoDistances;
  return MapFaultKind::NotMutual;
}

// A pair named from one side only gives false, since one of the loops is then empty.
bool DirectionsDisagree(const LinkPair& pair) {
  for (const MapLink& low : pair.From(pair.Low))
    for (const MapLink& high : pair.From(pair.High))
      if (high.Direction != Opposite(low.Direction)) return true;
  return false;
}

auto Order(const MapFault& fault) {
  return std::make_tuple(fault.First, fault.Second, fault.Kind);
}

}  // namespace

std::vector<MapFault> FindLinkFaults(const StationTable& table, const LinkPairs& pairs) {
  std::vector<MapFault> faults;
  // Without this limit the faults after the hundredth would be lost.
  const MapCheckResult checked = CheckMap(table, std::numeric_limits<std::size_t>::max());
  std::set<std::tuple<std::uint16_t, std::uint16_t, MapFaultKind>> seen;
  for (const StationPair& pair : checked.ListedErrors) {
    // The link pass names a station's own pair; only pairs of the map are drawn.
    if (pair.First > table.StationCount || pair.Second > table.StationCount) continue;
    MapFault fault;
    fault.Kind = CheckerFaultKind(pairs, pair);
    fault.First = std::min(pair.First, pair.Second);
    fault.Second = std::max(pair.First, pair.Second);
    // Station 3 naming 2 with 5 and 6 km, answered with 7 km, is reported as (3, 2) and (2, 3);
    // put in order, both are one fault.
    if (seen.insert(Order(fault)).second) faults.push_back(fault);
  }
  for (const LinkPair& pair : pairs.Pairs()) {
    if (!DirectionsDisagree(pair)) continue;
    MapFault fault;
    fault.Kind = MapFaultKind::DirectionsDisagree;
    fault.First = pair.Low;
    fault.Second = pair.High;
    faults.push_back(fault);
  }
  for (const MapLink& link : CollectDanglingLinks(table)) {
    MapFault fault;
    fault.Kind = MapFaultKind::MissingStation;
    fault.First = link.From;
    fault.Second = link.To;
    fault.Link = link;
    faults.push_back(fault);
  }
  // Keys are equal when a station names one missing number in two slots; the stable sort keeps
  // those in slot order.
  std::stable_sort(faults.begin(), faults.end(),
                   [](const MapFault& a, const MapFault& b) { return Order(a) < Order(b); });
  return faults;
}

}  // namespace rally
