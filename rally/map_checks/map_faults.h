// What is wrong with a map, as the drawing marks it and lists it.
#pragma once

#include <cstdint>
#include <vector>

#include "rally/map/map_file.h"
#include "rally/map_checks/link_pairs.h"

namespace rally {

enum class MapFaultKind {
  NotMutual,           // one station names the other, which does not answer with a distance
  TwoDistances,        // the pair's slots give different distances
  DirectionsDisagree,  // the two stations name each other in directions that are not opposite
  Unmet,               // the placement cannot meet the link
  MissingStation,      // a slot names a number the map does not have
};

struct MapFault {
  MapFaultKind Kind = MapFaultKind::NotMutual;
  // The pair, lower number first; for MissingStation the station and the
  // number it names.
  std::uint16_t First = 0;
  std::uint16_t Second = 0;
  // Unmet: the worst of the pair's links, and how far its drawn end misses.
  MapLink Link{};
  double MissKm = 0;

  bool operator==(const MapFault&) const = default;
};

// The faults of the links themselves, pair by pair in the order of the pair's
// numbers: what the map checker reports (not mutual, two distances; its rule,
// not a copy of it), directions that disagree, and names of missing stations.
std::vector<MapFault> FindLinkFaults(const StationTable& table, const LinkPairs& pairs);

}  // namespace rally
