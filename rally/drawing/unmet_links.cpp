/*
 * Measures how far the drawing puts each link's end from where the link asks, and reports at most
 * one fault per pair of stations, for the link that misses most. Pairs already reported for
 * disagreeing directions are passed over.
 */
#include "rally/drawing/unmet_links.h"

#include <set>
#include <utility>

#include "rally/drawing/compass_geometry.h"

namespace rally::drawing {

std::vector<MapFault> FindUnmetLinks(const LinkPairs& pairs, const MapPlacement& placement,
                                     const std::vector<MapFault>& linkFaults) {
  std::set<std::pair<std::uint16_t, std::uint16_t>> explained;
  for (const MapFault& fault : linkFaults)
    if (fault.Kind == MapFaultKind::DirectionsDisagree)
      explained.insert({fault.First, fault.Second});
  std::vector<MapFault> faults;
  for (const LinkPair& pair : pairs.Pairs()) {
    if (explained.count({pair.Low, pair.High}) != 0) continue;
    MapFault worst;
    for (const MapLink& link : pair.Links) {
      // A 0 km link would have a threshold of 0, so any drawn distance would count as a miss.
      if (link.DistanceKm == 0) continue;
      const Vec2 asked = static_cast<double>(link.DistanceKm) * DirectionUnit(link.Direction);
      const Vec2 drawn = placement.Positions[link.To] - placement.Positions[link.From];
      const double miss = Length(drawn - asked);
      // For 10 km the miss must exceed 5; of two equal misses the earlier link stays.
      if (miss > kUnmetShare * link.DistanceKm && miss > worst.MissKm) {
        worst.Link = link;
        worst.MissKm = miss;
      }
    }
    if (worst.MissKm == 0) continue;
    worst.Kind = MapFaultKind::Unmet;
    worst.First = pair.Low;
    worst.Second = pair.High;
    faults.push_back(worst);
  }
  return faults;
}

}  // namespace rally::drawing
