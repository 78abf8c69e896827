#include "rally/map_checks/map_links.h"

#include <array>

namespace rally::mapdraw {

const char* DirectionLabel(std::size_t direction) {
  static constexpr std::array<const char*, kDirectionCount> kLabels = {"S", "SV", "V", "JV",
                                                                       "J", "JZ", "Z", "SZ"};
  return kLabels[direction - 1];
}

namespace {

template <typename Keep>
std::vector<MapLink> Links(const StationTable& table, Keep keep) {
  std::vector<MapLink> links;
  for (std::size_t i = 1; i <= table.StationCount; ++i) {
    const StationRecord& station = table.Records[i];
    for (std::size_t d = 1; d <= kDirectionCount; ++d) {
      const StationLink& slot = station.Link(d);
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

}  // namespace rally::mapdraw
