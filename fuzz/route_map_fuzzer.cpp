// A route file read against a map of the input's own, as vysledky reads it
// against whatever map it is given: station names of any bytes (control
// codes, the same name twice, names that differ by accents or blanks) reach
// the station index, the suggestions and the messages. The first byte
// counts the map's records, which follow; the rest is the route's text.
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_checks.h"
#include "fuzz/route_checks.h"
#include "rally/map/map_file.h"
#include "rally/routes/route_file.h"

namespace {

using namespace rally;

// Enough stations for names that collide, few enough for a quick index.
constexpr std::size_t kMostStations = 40;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t mapBytes =
      std::min<std::size_t>(data[0] % (kMostStations + 1) * kStationRecordSize, size - 1);
  const MapLoadResult map = DecodeMap(input.substr(1, mapBytes), 0);
  if (map.Status != MapLoadStatus::Loaded) return 0;
  const routes::StationIndex index(map.Table);
  const std::string_view text = input.substr(1 + mapBytes);
  fuzz::CheckRouteResult(routes::ParseRouteText(text, "trasa", index), map.Table);
  return 0;
}
