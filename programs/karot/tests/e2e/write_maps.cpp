// Writes the maps of the scorer's end-to-end tests into a folder:
//   route.map  Praha -E35- Kolín -E20- Brno -E7- Jihlava, Kolín -N25- Nymburk
//   line.map   S1 ... S121 from west to east, 3 km apart
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "common/kamenicky.h"
#include "rally/map/map_file.h"

namespace {

using rally::StationLink;
using rally::StationTable;

using rally::Direction;

constexpr Direction kEast = Direction::East;
constexpr Direction kWest = Direction::West;
constexpr Direction kNorth = Direction::North;
constexpr Direction kSouth = Direction::South;

// Writes the link into both records, so the line can be travelled either way. The caller passes
// both directions and must keep them opposite, as nothing here derives one from the other. The
// distance has to fit in 8 bits, at most 255 km.
void Link(StationTable& table, std::uint16_t a, Direction direction, std::uint16_t b,
          Direction back, std::uint8_t km) {
  table.Records[a].Link(direction) = StationLink{b, km};
  table.Records[b].Link(back) = StationLink{a, km};
}

StationTable Stations(const std::vector<std::pair<std::string, std::string>>& names) {
  StationTable table;
  // Stations are numbered from 1 and the number is the index, so record 0 stays blank: five names
  // make six records but a station count of 5.
  table.Records.assign(names.size() + 1, rally::StationRecord{});
  table.StationCount = names.size();
  for (std::size_t k = 0; k < names.size(); ++k) {
    table.Records[k + 1].SetName(rally::Utf8ToKamenicky(names[k].first));
    table.Records[k + 1].SetAbbreviation(rally::Utf8ToKamenicky(names[k].second));
  }
  return table;
}

StationTable RouteMap() {
  StationTable table = Stations(
      {{"Praha", "PHA"}, {"Kolín", "KO"}, {"Brno", "BR"}, {"Jihlava", "JI"}, {"Nymburk", "NB"}});
  Link(table, 1, kEast, 2, kWest, 35);
  Link(table, 2, kEast, 3, kWest, 20);
  Link(table, 3, kEast, 4, kWest, 7);
  // Nymburk is a branch north of Kolín, so station 2 has three neighbours.
  Link(table, 2, kNorth, 5, kSouth, 25);
  return table;
}

StationTable LineMap() {
  std::vector<std::pair<std::string, std::string>> names;
  for (int k = 1; k <= 121; ++k) names.emplace_back(std::string("S").append(std::to_string(k)), "");
  StationTable table = Stations(names);
  // Stops one short of the last station, which has no neighbour to the east: 120 links of 3 km,
  // 360 km in all.
  for (std::uint16_t k = 1; k < 121; ++k)
    Link(table, k, kEast, static_cast<std::uint16_t>(k + 1), kWest, 3);
  return table;
}

bool Save(const std::string& path, const StationTable& table) {
  const std::vector<unsigned char> bytes = rally::EncodeMap(table, table.StationCount);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // A stream that failed to open or to write stays failed, so this one test after the flush covers
  // all three steps.
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_maps FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];
  // A failure on the first map leaves the second one unwritten.
  if (!Save(folder + "/route.map", RouteMap()) || !Save(folder + "/line.map", LineMap())) {
    std::cerr << "write_maps: cannot write into " << folder << "\n";
    return 1;
  }
  return 0;
}
