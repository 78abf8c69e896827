/*
 * Both collectors share one walk over the slots of stations 1..N and differ only in the test that
 * decides whether a named number is kept.
 */
#include "rally/map_checks/map_links.h"

namespace rally {

namespace {

template <typename Keep>
std::vector<MapLink> Links(const StationTable& table, Keep keep) {
  std::vector<MapLink> links;
  for (std::size_t i = 1; i <= table.StationCount; ++i) {
    const StationRecord& station = table.Records[i];
    for (const Direction d : kDirections) {
      const StationLink& slot = station.Link(d);
      // Neighbour 0 means an empty slot, even if it carries a distance. Links of 0 km are kept.
      if (slot.Neighbour == 0 || !keep(i, slot.Neighbour)) continue;
      links.push_back({static_cast<std::uint16_t>(i), d, slot.Neighbour, slot.DistanceKm});
    }
  }
  return links;
}

}  // namespace

std::vector<MapLink> CollectLinks(const StationTable& table) {
  return Links(table, [&](std::size_t from, std::size_t to) {
    return to != from && to <= table.StationCount;
  });
}

std::vector<MapLink> CollectDanglingLinks(const StationTable& table) {
  return Links(table, [&](std::size_t, std::size_t to) { return to > table.StationCount; });
}

}  // namespace rally
