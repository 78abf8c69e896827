/*
 * Builds the station tables for the model's tests: a small map with ways that lead nowhere, and a
 * plain line of a chosen length.
 */
#include "rally/scoring/tests/model_maps.h"

#include <string>

#include "common/kamenicky.h"
#include "common/tests/test_support.h"

namespace rally::scoring::testing {

using rally::testing::MakeStation;

StationTable SampleMap() {
  StationTable map = rally::testing::MakeTable({
      MakeStation("Praha", {{kEast, 2, 35}}),
      MakeStation("Kolín"_kam, {{kWest, 1, 35}, {kEast, 3, 20}, {kNorth, 4, 0}}),
      MakeStation("Brno", {{kWest, 2, 20}, {kEast, 4, 7}, {kSouth, 600, 10}, {kSouthEast, 0, 5}}),
      MakeStation("Jihlava", {{kWest, 3, 7}}),
  });
  // The first station given lies at Records[1], so the index is the station number. Brno gets no
  // abbreviation, so the ride report leaves it out between the ends.
  map.Records[1].SetAbbreviation("PHA");
  map.Records[2].SetAbbreviation("KO");
  map.Records[4].SetAbbreviation("JI");
  return map;
}

StationTable LineMap(std::size_t count, std::uint8_t km) {
  std::vector<StationRecord> stations;
  for (std::size_t k = 1; k <= count; ++k) {
    StationRecord record = MakeStation(std::string("S").append(std::to_string(k)));
    // The ends have no link outwards: of three stations S1 leads only east, S3 only west.
    if (k < count) record.Link(kEast) = {static_cast<std::uint16_t>(k + 1), km};
    if (k > 1) record.Link(kWest) = {static_cast<std::uint16_t>(k - 1), km};
    stations.push_back(record);
  }
  return rally::testing::MakeTable(stations);
}

}  // namespace rally::scoring::testing
